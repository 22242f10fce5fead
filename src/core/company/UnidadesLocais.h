#pragma once
// The local-unit part of the company questionnaire: opening the unit list,
// adding and deleting units, moving the unit datasets to one unit, the unit
// type of chapter I and what the register takes from a unit added during
// the survey. Every failure a user can act on is shown through IInteracao;
// nothing here throws to a screen.
#include "core/common/base/Interacao.h"

#include <QString>

namespace vex
{

class TdmForm;

// Failure texts of the register operations, "%1" the database's message.
inline const QString kFalhaAlterarEmpresa
    = QStringLiteral("Não foi possivel alterar a empresa com a seguinte mensagem:\r\n%1");
inline const QString kFalhaCompletarOperacao
    = QStringLiteral("Não foi possivel completar a operação com a seguinte mensagem:\r\n%1");

// Which buttons of the list can be used: "&Incluir" when V0105 is true,
// "&Excluir" when it is and the list has units.
struct BotoesListaUL {
    bool incluir = false;
    bool excluir = false;
};
BotoesListaUL BotoesDaLista(TdmForm& dm);

// Opening the list: posts qryCadUl and qryEmp, reopens qryCadUl, qryEmp (back
// in edit state) and qryRelacaoULCnae; when the list has units or V0105 is
// true, every listed unit gets its INFUL row (qryUL is then refreshed).
// Failures are shown; returns the buttons.
BotoesListaUL AbreListaUnidades(TdmForm& dm, IInteracao& ui);

// Moves qryCadUl, qryRelacaoULCnae and qryUL (left in edit state) to the
// unit ul of the open company. False when qryUL has no row for it.
bool PosicionaUnidade(TdmForm& dm, const QString& ul);

// "&Incluir" after the inclusion dialog returned ul and dv: refuses a unit
// already listed, asks before taking over a unit the agency lists as
// administrative, then registers it, gives it an INFUL row with no type,
// all in one transaction, and makes it the current unit. True when added.
bool IncluiUnidadeLocal(TdmForm& dm, IInteracao& ui, const QString& ul, const QString& dv);

// "&Excluir" on the list's current unit: asks, refuses a unit of the agency's
// register, then removes it from every table in one transaction and
// refreshes the lists. True when deleted.
bool ExcluiUnidadeLocal(TdmForm& dm, IInteracao& ui);

// Item 16 of chapter I for the current unit: tipo ("1".."5") chosen where
// anterior was stored (the bound control may have written tipo already).
// Stores the type and, when the register's TIPOUL must follow it, asks (both
// surveys installed) and marks the unit productive or not, all or nothing.
// False when the user declined or it failed: qryUL then holds anterior again.
bool DefineTipoUnidade(TdmForm& dm, IInteracao& ui, const QString& tipo, const QString& anterior);

// The register's activity code of a unit (not typed in) or of a single-unit
// company: class (4 characters), check digit and description; empty when none.
struct CnaeCadastro {
    QString classe;
    QString dv;
    QString descricao;
};
CnaeCadastro CnaeCadastroUnidade(const QString& empresa, const QString& ul);
CnaeCadastro CnaeCadastroEmpresa(const QString& empresa);

// True when the register lists ul as added during the survey (ULNOVANOVA "1").
bool UnidadeNova(const QString& empresa, const QString& ul);

// Closing chapter I of a unit added during the survey: the register takes
// the unit's state code and CNAE (class and check digit) from qryUL.
void GravaCadastroUnidadeNova(TdmForm& dm, IInteracao& ui);

} // namespace vex
