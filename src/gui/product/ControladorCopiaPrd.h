#pragma once
// vexprd's commands "Cópia de &Segurança", "&Restaurar Dados" and
// "Importar Questionários", and last year's products offered when a CNPJ is
// registered: the company and file dialogs around the core's routines
// (CopiaVexPrd, ImportacaoQuestionarios), and the main window's commands
// refreshed afterwards. The work and its messages are the core's.
#include <QObject>
#include <QStringList>

namespace vex
{
class IInteracao;
struct EmpresaCopiaTexto;
} // namespace vex

namespace vex::prd
{

class CadastroVexPrd;
class TFrmRozAva;
class TdmForm;

class ControladorCopiaPrd : public QObject
{
    Q_OBJECT
public:
    // References outlive the controller; the main window parents the dialogs.
    ControladorCopiaPrd(
        TdmForm& dm, TFrmRozAva& principal, IInteracao& ui, CadastroVexPrd& cadastro, QObject* pai = nullptr);

    // The text backup of the company chosen in the dialog. True when written.
    bool CopiaSeguranca();
    // A chosen backup file, either kind, restored. True when a company came back.
    bool RestaurarDados();
    // Last year's products of raiz, just registered. True when lines came.
    bool ImportarAnoAnterior(const QString& raiz);
    // The text-file import in the log window.
    void ImportarQuestionarios();

    // The restore's company choice: several companies for the table-file
    // kind, one for the text kind. Empty: cancelled.
    QStringList EscolheEmpresas(const QList<EmpresaCopiaTexto>& empresas, bool varias);

private:
    void atualizaEmpresas();

    TdmForm& m_dm;
    TFrmRozAva& m_principal;
    IInteracao& m_ui;
    CadastroVexPrd& m_cadastro;
};

} // namespace vex::prd
