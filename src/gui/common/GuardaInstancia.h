#pragma once
// Named guards that keep a second copy of a program (or the other survey's
// program) from starting. A guard is a lock file that the system considers
// stale once its holder has died, so a crash never blocks the next start.
#include "core/common/base/Interacao.h"

#include <QLockFile>
#include <memory>

namespace vex
{

// The per-user folder that holds the guards (runtime folder, else temp).
QString PastaGuardas();

// Takes the guard nome in pasta; nullptr when another live process (or
// another guard of this process) holds it or it cannot be created.
std::unique_ptr<QLockFile> TentaGuarda(const QString& nome, const QString& pasta = PastaGuardas());

// Takes the guard; on failure shows mensagem in the "ERRO" box and returns
// nullptr, after which the caller ends the program with exit code 0.
// The guard is released when the returned object is destroyed or the
// process ends.
std::unique_ptr<QLockFile> GuardaInstancia(
    const QString& nome, const QString& mensagem, IInteracao& ui, const QString& pasta = PastaGuardas());

} // namespace vex
