#pragma once
// Checking and maintaining a table file (<Nome>.dat with <Nome>.idx beside it)
// on its own connection. The answers are booleans with the reason in
// Portuguese, because the callers decide what a failure means: the delivery
// recording deletes its package, the repair before packing ignores it.
#include <QString>

namespace vex
{

// True when arquivoDat (found without regard to case) is a sound table file:
// a complete SQLite file that passes the integrity check, holds exactly one
// table, named as the file in upper case, its indexes and no view or trigger,
// and whose statements are those of the .idx beside it. Otherwise false, with
// the reason in *motivo (when given).
bool verificaTabela(const QString& arquivoDat, QString* motivo = nullptr);

// Rebuilds every index of the table file (REINDEX) and then runs the
// integrity check; true when it passes. False with the reason otherwise.
bool reparaTabela(const QString& arquivoDat, QString* motivo = nullptr);

// Compacts the table file (VACUUM). False with the reason on failure.
bool otimizaTabela(const QString& arquivoDat, QString* motivo = nullptr);

} // namespace vex
