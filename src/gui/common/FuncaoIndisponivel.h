#pragma once
// What a command (or an answer) whose work has not landed in the program yet
// does instead of nothing: it says so, in an "Informação!" box.
#include <QString>

namespace vex
{

class IInteracao;

// The text for the function named funcao (a menu caption; its "&" and a
// trailing "..." are left out).
QString TextoFuncaoIndisponivel(const QString& funcao);

// Shows TextoFuncaoIndisponivel(funcao) in an "Informação!" box.
void AvisaFuncaoIndisponivel(IInteracao& ui, const QString& funcao);

} // namespace vex
