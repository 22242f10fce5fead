#pragma once
// The recording window "Transmissão do questionário via Internet": the
// company list, the delivery receipt (page "dadosrec") and the success page
// ("pagina2") with the backup button and the portal link. All the work is
// GravacaoQuestionario's (core); this window only shows and collects. Both
// programs use it with their own PesquisaEntrega.
//
// Use: create it, Carrega (false: nothing to show, the user was told), exec.
// The backup button and the receipt print a removable delivery asks for are
// the main window's commands: the window asks for them through its signals.
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

namespace vex
{

class GravacaoQuestionario;
class IInteracao;
enum class CampoRecibo;
struct ReciboEntrega;

class TFrmGravaCnpj : public QDialog
{
    Q_OBJECT
public:
    // gravacao and ui outlive the window; pastaPrograma: where vex.ini names
    // the portal's host.
    TFrmGravaCnpj(
        GravacaoQuestionario& gravacao, IInteracao& ui, const QString& pastaPrograma, QWidget* pai = nullptr);
    ~TFrmGravaCnpj() override;

    // Fills the company list and selects raizAberta (the questionnaire that
    // was open, if any). False, after "Não existe nenhum CNPJ para ser
    // transmitido!" or "Erro de Banco de Dados. Reinstale o sistema.", when
    // the window must not be shown.
    bool Carrega(const QString& raizAberta = {});

    // "Próxima", "Gravar" and the portal button, as their clicks run them.
    void Proxima();
    void Gravar();
    void AbrePortal();

    // The receipt as typed now.
    ReciboEntrega Recibo() const;
    // The control of a receipt field.
    QWidget* Campo(CampoRecibo campo) const;

    QStackedWidget* Paginas() const { return m_paginas; }
    QTreeWidget* Lista() const { return m_lista; }
    QLabel* Prompt() const { return m_prompt; }
    QLabel* RotuloEmpresa() const { return m_empresa; }
    QLabel* RotuloPacote() const { return m_pacote; }
    QPushButton* BotaoProxima() const { return m_proxima; }
    QPushButton* BotaoGravar() const { return m_gravar; }
    QPushButton* BotaoCancelar() const { return m_cancelar; }
    QPushButton* BotaoCopia() const { return m_copia; }
    QPushButton* BotaoPortal() const { return m_portal; }
    QComboBox* UfEmpresa() const { return m_ufEmp; }
    QComboBox* MunicipioEmpresa() const { return m_munEmp; }
    QComboBox* UfColeta() const { return m_ufUc; }
    QComboBox* MunicipioColeta() const { return m_munUc; }

signals:
    // "Gerar Cópia de Segurança" was pressed.
    void copiaSegurancaPedida();
    // After a recording the user asked for the receipt of raiz to be printed.
    void reciboPedido(const QString& raiz);

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;
    void done(int resultado) override;

private:
    QWidget* criaSelecao();
    QWidget* criaRecibo();
    QWidget* criaSucesso();
    QLineEdit* edit(const QString& nome, int tamanho);
    void filtraDigitos(QLineEdit* e);
    void ufMudou(QComboBox* uf, QComboBox* municipio);
    void defineUf(QComboBox* uf, QComboBox* municipio, const QString& sigla, const QString& nomeMunicipio);
    void mostraRecibo(const ReciboEntrega& r);
    QString raizMarcada() const;

    GravacaoQuestionario& m_gravacao;
    IInteracao& m_ui;
    QString m_pastaPrograma;
    bool m_encerrado = false;

    QLabel* m_prompt;
    QStackedWidget* m_paginas;
    QTreeWidget* m_lista;
    QLabel* m_empresa;
    QLineEdit *m_nresp, *m_ddd, *m_tel, *m_ramal, *m_email, *m_bairroEmp, *m_bairroUc;
    QComboBox *m_ufEmp, *m_munEmp, *m_ufUc, *m_munUc;
    QLabel* m_pacote;
    QPushButton *m_copia, *m_portal, *m_proxima, *m_gravar, *m_cancelar;
};

} // namespace vex
