#pragma once
// Entry names and stored paths come from outside files: before anything is
// written, they must be plain names that cannot reach outside the folder the
// user chose. One check for the archive and the delivery package.
#include <QString>
#include <QStringList>

namespace vex
{

// True for a plain file name: not empty, not "." or "..", and without "/",
// "\", ":" or control characters.
bool nomeSimples(const QString& nome);

// Splits a stored relative folder ("\dir\sub\", "dir/sub/") into its parts.
// Empty parts (doubled or leading/trailing separators) are dropped. Returns
// false when a part is not a plain name (".." included) or holds a drive.
bool partesCaminhoSeguras(const QString& caminho, QStringList& partes);

// Joins pasta with the parts of relativo (folders and name, "/" or "\")
// and returns the resulting path, or an empty text when a part is unsafe or
// the result (after resolving links of what already exists) would lie
// outside pasta.
QString destinoDentro(const QString& pasta, const QString& relativo);

} // namespace vex
