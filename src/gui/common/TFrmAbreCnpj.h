#pragma once
// The company-selection dialog: opens or deletes a registered questionnaire
// (open mode) and chooses the company of a backup, a restore or a
// previous-year import. The caller sets the mode, may overwrite the texts,
// runs Executa and then reads Cancelado/Confirmado and the chosen roots.
#include "core/common/base/ICadastroEmpresas.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <optional>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace vex
{

class IInteracao;
class IPrincipal;

enum class ModoAbreCnpj { Abrir, Backup, Restaurar, Importar };

class TFrmAbreCnpj : public QDialog
{
    Q_OBJECT
public:
    // cadastro: the program's register of questionnaires. References outlive the dialog.
    TFrmAbreCnpj(ICadastroEmpresas& cadastro, IPrincipal& principal, IInteracao& ui, ModoAbreCnpj modo,
        QWidget* pai = nullptr);

    ModoAbreCnpj Modo() const { return m_modo; }

    // Import mode: list only this root of the previous year's backup (the one being registered).
    void DefineRaizImportacao(const QString& raiz) { m_raizImportacao = raiz; }
    // Overwrites the caption, the prompt and the forward button's text.
    void DefineTextos(const QString& titulo, const QString& prompt, const QString& avancar);

    // Lists these companies instead of reading the register (a backup whose
    // index the caller has read).
    void DefineEmpresas(const QList<EmpresaListada>& empresas) { m_empresas = empresas; }
    // Several companies may be chosen (with CTRL); default: one.
    void DefineSelecaoMultipla(bool varias);
    // A note under the list (hidden while empty).
    void DefineObservacao(const QString& texto);

    // Fills the list (from INFCADC, or from the staged backup table
    // BkpRstInfCadC in restore and import modes). False when
    // the dialog must end as cancelled (the filtered import root is not in
    // the backup; the user was told).
    bool Carrega();
    // Carrega, then runs the dialog modally. Returns the dialog result.
    int Executa();

    bool Cancelado() const { return m_cancelado; }
    bool Confirmado() const { return m_confirmado; }
    // The roots selected when the dialog closed (or now, while it is open).
    QStringList RaizesSelecionadas() const;
    // Import mode: the single selected root (empty when not exactly one).
    QString RaizImportacao() const;
    // Open mode: the root chosen with OK (empty otherwise).
    const QString& RaizAberta() const { return m_raizAberta; }

    QTreeWidget* Lista() const { return m_lista; }
    QLabel* Prompt() const { return m_prompt; }
    QLabel* Observacao() const { return m_observacao; }
    QPushButton* BotaoOk() const { return m_ok; }
    QPushButton* BotaoExcluir() const { return m_excluir; }
    QPushButton* BotaoCancelar() const { return m_cancelar; }
    QPushButton* BotaoAvancar() const { return m_avancar; }

    // Open mode (OK and double click): lets the register prepare the selected
    // company (PreparaAbertura) and closes with it as RaizAberta.
    void Abre();
    // Open mode: deletes the selected company's questionnaire after confirmation.
    void Exclui();
    // Other modes: confirms the selection.
    void Avanca();

signals:
    // A questionnaire was deleted; haEmpresa: some company is still registered.
    void empresasAlteradas(bool haEmpresa);

private:
    void aplicaModo();
    void atualizaBotoes();
    QString raizSelecionada() const;

    ICadastroEmpresas& m_cadastro;
    IPrincipal& m_principal;
    IInteracao& m_ui;
    ModoAbreCnpj m_modo;
    QString m_raizImportacao;
    std::optional<QList<EmpresaListada>> m_empresas;
    QString m_raizAberta;
    bool m_cancelado = false;
    bool m_confirmado = false;
    bool m_carregado = false;

    QLabel* m_prompt;
    QLabel* m_observacao;
    QTreeWidget* m_lista;
    QPushButton* m_ok;
    QPushButton* m_excluir;
    QPushButton* m_cancelar;
    QPushButton* m_avancar;
};

} // namespace vex
