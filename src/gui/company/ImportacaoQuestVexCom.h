#pragma once
// vexcom's "Importar Questionários": the shared log window around the
// company import, then the company list and the commands refreshed.
class QWidget;

namespace vex
{

class IInteracao;
class IJanelaPrincipal;
class TdmForm;
class TfrmImportaQuest;

// The log window still open, or nullptr (see TfrmImportaQuest::Executa).
TfrmImportaQuest* ImportaQuestionariosVexCom(
    TdmForm& dm, IInteracao& ui, IJanelaPrincipal& janela, QWidget* pai);

} // namespace vex
