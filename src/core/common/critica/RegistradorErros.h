#pragma once
// The reporting procedures every rule calls, with the state they share for
// one run: the kind of the next report (TipoAtual), the list counter, the
// unit and product line being checked and the list they fill. One object per
// run; nothing is global. Each survey words its reports in its own way.
#include "core/common/critica/ModeloListaErros.h"

#include <functional>

namespace vex
{

// The code as the list and the stored justifications show it: "%.3d" (7 -> "007").
QString FormataCodigo(int codigo);

// How a survey words its reports: the Format patterns applied to the message
// of a confirmable or justifiable error and to the label of a required field.
struct TextosRegistro {
    QString confirme;
    QString justifique;
    QString requerido;
    // true: RegistraRequerido applies requerido whatever comSufixo says.
    bool requeridoSempre = false;
};

// The company survey's: "%s. Corrija ou Confirme", "%s. Corrija ou
// justifique", "%s requerido" only when asked for.
inline const TextosRegistro kTextosEmpresa { QStringLiteral("%s. Corrija ou Confirme"),
    QStringLiteral("%s. Corrija ou justifique"), QStringLiteral("%s requerido"), false };
// The product survey's: "%s. Confirme ou Retifique.", "%s. Favor retificar ou
// justificar", and always "%s. Campo requerido, porém não foi preenchido".
inline const TextosRegistro kTextosProduto { QStringLiteral("%s. Confirme ou Retifique."),
    QStringLiteral("%s. Favor retificar ou justificar"),
    QStringLiteral("%s. Campo requerido, porém não foi preenchido"), true };

class RegistradorErros
{
public:
    // Asked for every confirmable or justifiable report with the three-digit
    // code and the rule's condition: true shows the error (the data module's
    // ChkJustificativa). Without one every such error is shown.
    using ChecaJustificativa = std::function<bool(const QString& codigo, bool condicao)>;

    RegistradorErros(
        ModeloListaErros& lista, ChecaJustificativa chk = {}, const TextosRegistro& textos = kTextosEmpresa);

    // Start of a run: counter 0, kind ekCorrija, no unit, no product line.
    void reinicia();
    // The unit a per-unit rule is checking, recorded with its reports: its
    // order number (ULALT, SUFIXOUL) and check digits (DVULALT, DVUL); empty
    // for company-level rules.
    void defineUL(const QString& ul, const QString& dv = {})
    {
        m_ul = ul;
        m_dvUl = dv;
    }
    const QString& ul() const { return m_ul; }
    const QString& dvUl() const { return m_dvUl; }
    // The product line a per-line rule is checking (CODPROD), recorded with
    // its reports; empty for other rules.
    void defineProduto(const QString& codProd) { m_codProd = codProd; }
    const QString& codProd() const { return m_codProd; }
    const TextosRegistro& textos() const { return m_textos; }

    // Reports " %.3d: %s." (code, mensagemLista or else mensagem) when
    // condicao holds; then the kind goes back to ekCorrija.
    void RegistraErro(int codigo, bool condicao, const QString& mensagem, const QStringList& campos,
        const QString& mensagemLista = {});
    // Kind ekConfirme / ekJustifique; shown only when condicao holds and
    // ChkJustificativa lets it, with textos().confirme / textos().justifique
    // applied to the message (and to mensagemLista when given).
    void RegistraConfirmavel(int codigo, bool condicao, const QString& mensagem, const QStringList& campos,
        const QString& mensagemLista = {});
    void RegistraJustificavel(int codigo, bool condicao, const QString& mensagem, const QStringList& campos,
        const QString& mensagemLista = {});
    // Reports when the trimmed valor is empty: textos().requerido applied to
    // the label with comSufixo (or requeridoSempre), else the label alone.
    void RegistraRequerido(int codigo, const QString& valor, const QString& rotulo, bool comSufixo,
        const QStringList& campos, const QString& mensagemLista = {});
    // Reports when valor is 0: "%s. Campo deve ser diferente de ZERO" of the label + " inválido".
    void RegistraNaoZero(int codigo, const QString& rotulo, const QString& mensagemLista,
        const QStringList& campos, double valor);
    // Reports the label when the trimmed valor is not empty and shorter than
    // minimo, or (maximo > 0) longer than maximo.
    void RegistraTamanho(int codigo, const QString& valor, int minimo, const QStringList& campos,
        const QString& mensagemLista, const QString& rotulo, int maximo);
    // Appends one list row of the current kind, unit and product line,
    // tagged with the counter.
    void AdicionaErroLista(const QString& legenda, const QStringList& campos);

    TipoErro TipoAtual() const { return m_tipoAtual; }
    int ContadorLista() const { return m_contador; }
    ModeloListaErros& lista() { return m_lista; }

private:
    ModeloListaErros& m_lista;
    ChecaJustificativa m_chk;
    TextosRegistro m_textos;
    TipoErro m_tipoAtual = ekCorrija;
    int m_contador = 0;
    QString m_ul;
    QString m_dvUl;
    QString m_codProd;
};

} // namespace vex
