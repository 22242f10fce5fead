#pragma once
// vexcom's commands "Cópia de Segurança", "Restaurar Dados" and "Importar
// dados do ano anterior": the file and company dialogs around the core's
// backup set (TBackup_VEXCOM, TRestore_VEXCOM), and the main window's
// commands refreshed afterwards. The work and its messages are the core's.
#include <QObject>
#include <QPointer>

class QWidget;

namespace vex
{

class IInteracao;
class IJanelaPrincipal;
class IPrincipal;
class TdmForm;

class ControladorCopia : public QObject
{
    Q_OBJECT
public:
    // References outlive the controller; janelaDialogos parents the dialogs.
    ControladorCopia(TdmForm& dm, IPrincipal& principal, IInteracao& ui, IJanelaPrincipal& janela,
        QWidget* janelaDialogos, QObject* pai = nullptr);

    // The backup of the company chosen in the dialog. True when written.
    bool CopiaSeguranca();
    // The restore of the company chosen from a backup file. True when restored.
    bool RestaurarDados();
    // The previous-year import. raiz: the company being registered (the
    // dialog lists only it, and the questionnaire dialog does not follow);
    // empty for the menu command. True when a company was imported.
    bool ImportarAnoAnterior(const QString& raiz = {});

signals:
    // After an import from the menu: the questionnaire dialog should follow.
    void abrirQuestionarioPedido();

private:
    bool haEmpresa();

    TdmForm& m_dm;
    IPrincipal& m_principal;
    IInteracao& m_ui;
    IJanelaPrincipal& m_janela;
    QPointer<QWidget> m_janelaDialogos;
};

} // namespace vex
