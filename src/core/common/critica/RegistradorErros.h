#pragma once
// The reporting procedures every rule calls, with the state they share for
// one run: the kind of the next report (TipoAtual), the list counter and the
// list they fill. One object per run; nothing is global.
#include "core/common/critica/ModeloListaErros.h"

#include <functional>

namespace vex
{

// The code as the list and the stored justifications show it: "%.3d" (7 -> "007").
QString FormataCodigo(int codigo);

class RegistradorErros
{
public:
    // Asked for every confirmable or justifiable report with the three-digit
    // code and the rule's condition: true shows the error (the data module's
    // ChkJustificativa). Without one every such error is shown.
    using ChecaJustificativa = std::function<bool(const QString& codigo, bool condicao)>;

    RegistradorErros(ModeloListaErros& lista, ChecaJustificativa chk = {});

    // Start of a run: counter 0, kind ekCorrija, no unit.
    void reinicia();
    // The unit a per-unit rule is checking (ULALT), recorded with its reports;
    // empty for company-level rules.
    void defineUL(const QString& ulalt) { m_ul = ulalt; }
    const QString& ul() const { return m_ul; }

    // Reports " %.3d: %s." (code, mensagemLista or else mensagem) when
    // condicao holds; then the kind goes back to ekCorrija.
    void RegistraErro(int codigo, bool condicao, const QString& mensagem, const QStringList& campos,
        const QString& mensagemLista = {});
    // Kind ekConfirme / ekJustifique; shown only when condicao holds and
    // ChkJustificativa lets it ("%s. Corrija ou Confirme" / "%s. Corrija ou justifique").
    void RegistraConfirmavel(int codigo, bool condicao, const QString& mensagem, const QStringList& campos,
        const QString& mensagemLista = {});
    void RegistraJustificavel(int codigo, bool condicao, const QString& mensagem, const QStringList& campos,
        const QString& mensagemLista = {});
    // Reports when the trimmed valor is empty: "%s requerido" of the label
    // with comSufixo, else the label alone.
    void RegistraRequerido(int codigo, const QString& valor, const QString& rotulo, bool comSufixo,
        const QStringList& campos, const QString& mensagemLista = {});
    // Reports when valor is 0: "%s. Campo deve ser diferente de ZERO" of the label + " inválido".
    void RegistraNaoZero(int codigo, const QString& rotulo, const QString& mensagemLista,
        const QStringList& campos, double valor);
    // Reports the label when the trimmed valor is not empty and shorter than
    // minimo, or (maximo > 0) longer than maximo.
    void RegistraTamanho(int codigo, const QString& valor, int minimo, const QStringList& campos,
        const QString& mensagemLista, const QString& rotulo, int maximo);
    // Appends one list row of the current kind, tagged with the counter.
    void AdicionaErroLista(const QString& legenda, const QStringList& campos);

    TipoErro TipoAtual() const { return m_tipoAtual; }
    int ContadorLista() const { return m_contador; }
    ModeloListaErros& lista() { return m_lista; }

private:
    ModeloListaErros& m_lista;
    ChecaJustificativa m_chk;
    TipoErro m_tipoAtual = ekCorrija;
    int m_contador = 0;
    QString m_ul;
};

} // namespace vex
