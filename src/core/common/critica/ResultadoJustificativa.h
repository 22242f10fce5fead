#pragma once
// What storing a confirmation or a justification of a listed error came to,
// in either survey. The justification dialog of both programs stores through
// GravaJustificativa and reacts to this result.
#include <QString>

#include <functional>

namespace vex
{

enum class ResultadoJustificativa {
    Gravada, // the row is stored
    NadaGravado, // a code outside the confirmable sets: nothing to store
    JaExiste, // a justification of the error is stored already
    TextoVazio, // no text: nothing stored
    TextoInvalido, // the text is too short or in a phrase list (the box was shown)
    Falhou, // the store refused the statements (message shown)
};

// Stores the justification text of one listed error; the program binds the
// error (code, unit, product, caption) and its own tables.
using GravaJustificativa = std::function<ResultadoJustificativa(const QString& texto)>;

} // namespace vex
