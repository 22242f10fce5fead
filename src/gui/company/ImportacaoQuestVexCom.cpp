/*
 * Runs TfrmImportaQuest with two callbacks: one imports a file through the data module and reports
 * whether it was read, the other reopens the company list and tells the main window whether any
 * company exists.
 */
#include "gui/company/ImportacaoQuestVexCom.h"

#include "core/common/base/Interacao.h"
#include "core/common/base/VexErro.h"
#include "core/company/TdmForm.h"
#include "gui/common/TfrmImportaQuest.h"
#include "gui/company/IJanelaPrincipal.h"

namespace vex
{

TfrmImportaQuest* ImportaQuestionariosVexCom(
    TdmForm& dm, IInteracao& ui, IJanelaPrincipal& janela, QWidget* pai)
{
    return TfrmImportaQuest::Executa(
        ui, pai,
        [&dm](const QString& arquivo, ISaidaImportacao& saida) {
            return dm.ImportaQuestionarios(arquivo, saida).arquivoLido;
        },
        [&dm, &ui, &janela] {
            bool haEmpresa = false;
            try {
                dm.qryAux001.fecha();
                dm.qryAux001.abre();
                haEmpresa = !dm.qryAux001.vazio();
            } catch (const VexErro&) {
                // A failed reopen counts as an empty list.
                ui.msgErro(QStringLiteral("Não foi possível abrir a tabela InfCadC"));
            }
            janela.AtualizaEmpresas(haEmpresa);
        });
}

} // namespace vex
