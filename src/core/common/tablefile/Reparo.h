#pragma once
// "Reparar Banco de Dados" of either program: integrity check and index
// rebuild of the program's questionnaire tables, then compaction of the store. Before a table is
// touched its rows are copied to <Tabela>.dbk/.ibk (a table file) in the db
// folder; the copy is removed only when that table's repair succeeded, so a
// failed repair never loses the last good copy.
#include "core/common/base/Interacao.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace vex
{

// Repairs the tables of db named in tabelas (whose files live in pastaBanco).
// Reports each failure as the system's warning "Não foi possível reparar
// banco de dados. Tabela: <tabela><erro>", a success with "Banco de dados
// reparado com sucesso!". A missing table is skipped and makes the result
// false. REQUIRES: the questionnaire datasets are closed.
bool ReparaBancoDados(
    const QSqlDatabase& db, const QStringList& tabelas, const QString& pastaBanco, IInteracao& ui);

} // namespace vex
