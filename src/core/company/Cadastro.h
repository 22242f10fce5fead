#pragma once
// Register operations behind the company dialogs: creating a new company's
// questionnaire rows, deleting a questionnaire, and fixing the "new company"
// mark when a questionnaire is opened.
#include "core/common/base/Interacao.h"
#include "core/company/TdmForm.h"

namespace vex
{

// Creates the company's INFCADC, INFEMPC, INFREGC rows (chapter H unit
// counts of its auxiliary units when it has several units) and the INFUL
// rows of its listed units, in one transaction. On failure everything is
// rolled back and the system's text "Não foi possível criar uma nova
// empresa.\r\nErro: <causa>" is returned; empty on success.
QString CriaEmpresa(TdmForm& dm, const QString& raiz, const QString& sede, const QString& dv);

// Deletes the company's questionnaire after the user confirms ("Confirma a
// exclusão do questionário?"): its rows in the six questionnaire tables and
// the units typed in by the respondent (the register's own units stay), all
// or nothing. Messages go through ui; a failure is told in an error box (the
// table's message for a questionnaire table, otherwise "Não foi possível
// excluir o questionário.\r\nErro: <causa>") and deletes nothing. True when
// the questionnaire was deleted.
bool ExcluiQuestionario(TdmForm& dm, const QString& raiz, IInteracao& ui);

// Sets EMPNOVA of the company ("1": no register unit, "0": some) when it holds
// neither "0" nor "1".
void DefineEmpNova(const QString& raiz);

// True when INFCADC has at least one company.
bool ExisteEmpresa();

} // namespace vex
