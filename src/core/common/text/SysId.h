#pragma once
// Program identity: one text per run ("#PC" for the company program) that lets
// shared code behave per program. It can be registered once only.
#include <QString>

namespace vex
{

// Stores the identity. Throws ErroInterno "[RegisterSysId] erro interno: Não
// é possivel registrar novamente o SysId" when one is registered already.
void RegisterSysId(const QString& id);

// True when the registered identity equals id. Throws ErroInterno
// "SysId não inicializado" before any registration.
bool IsSysId(const QString& id);

// Forgets the registered identity. For tests only: a program never changes it.
void ZeraSysIdParaTestes();

// The text naming why the operating system could not open a document, by the
// platform's error number (0, 2, 3, 5, 8, 11, 26..32); other numbers give
// "Erro desconhecido ao abrir o documento (código N)".
QString MensagemErroAbrirDocumento(int codigo);

} // namespace vex
