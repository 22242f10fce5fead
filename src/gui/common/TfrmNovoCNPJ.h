#pragma once
// The CNPJ registration dialog: the head office's CNPJ typed as root (8),
// order number (4) and check digits (2), digits only, checked as it is typed;
// OK creates the company's questionnaire rows in one transaction and hands
// the root (RaizCriada) to the caller, which opens its navigator.
#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vex
{

class ICadastroEmpresas;
class IInteracao;
class IPrincipal;

class TfrmNovoCNPJ : public QDialog
{
    Q_OBJECT
public:
    // Runs the previous-year import for a root; true when it restored the
    // company (its rows then exist and are not created again).
    using ImportacaoAnoAnterior = std::function<bool(const QString& raiz)>;

    // cadastro: the program's register of questionnaires. References outlive the dialog.
    TfrmNovoCNPJ(ICadastroEmpresas& cadastro, IPrincipal& principal, IInteracao& ui, QWidget* pai = nullptr);

    // When the previous-year question comes: vexcom asks before creating
    // (an import that restores the company replaces the creation); vexprd
    // creates first and then asks "Deseja importar dados do ano de <ano-1>?",
    // its import completing the new questionnaire.
    enum class PerguntaImportacao { AntesDeCriar, DepoisDeCriar };
    void DefinePerguntaImportacao(PerguntaImportacao pergunta) { m_pergunta = pergunta; }

    // Before creating, without an import, answering "Sim" to the previous-year question says
    // in an "Informação!" box that the import is not available yet, then
    // carries on as "Não".
    void DefineImportacaoAnoAnterior(ImportacaoAnoAnterior importacao)
    {
        m_importacao = std::move(importacao);
    }

    // The root registered (or restored) by OK; empty until then.
    const QString& RaizCriada() const { return m_raizCriada; }

    // OK: validates, asks the previous-year question, creates the company and
    // closes the dialog; on any refusal or failure the dialog stays open.
    void Confirma();

    QLineEdit* EditRaiz() const { return m_raiz; }
    QLineEdit* EditSufixo() const { return m_sufixo; }
    QLineEdit* EditDv() const { return m_dv; }
    QLabel* Status() const { return m_status; }
    QPushButton* BotaoOk() const { return m_ok; }
    QPushButton* BotaoCancela() const { return m_cancela; }
    QLabel* Balao() const { return m_balao; }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;
    void showEvent(QShowEvent* e) override;

private:
    void raizMudou();
    void dvMudou();
    void pesquisaRaiz();
    void trataEnter(QLineEdit* edit);
    void entraDv();
    QString erroNaoNumerico(const QObject* edit) const;

    ICadastroEmpresas& m_cadastro;
    IPrincipal& m_principal;
    IInteracao& m_ui;
    ImportacaoAnoAnterior m_importacao;
    PerguntaImportacao m_pergunta = PerguntaImportacao::AntesDeCriar;
    QString m_raizCriada;
    bool m_existe = false;

    QLineEdit* m_raiz;
    QLineEdit* m_sufixo;
    QLineEdit* m_dv;
    QLabel* m_status;
    QPushButton* m_ok;
    QPushButton* m_cancela;
    QLabel* m_balao;
};

} // namespace vex
