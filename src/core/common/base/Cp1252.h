#pragma once
// The one Windows-1252 codec of the system. Files the system calls "Windows
// ANSI" (phrase lists, CSV imports, JSON texts, archive entry names) go
// through here; Latin-1 is not the same in 0x80-0x9F ("€", curly quotes).
#include <QByteArray>
#include <QString>

namespace vex::cp1252
{

// Decodes Windows-1252 bytes. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value, as
// Windows does, so every byte sequence round-trips.
QString decodifica(const QByteArray& bytes);

// Encodes to Windows-1252; a character outside the code page becomes '?'.
QByteArray codifica(const QString& texto);

// True when every character of the text has a Windows-1252 byte.
bool representavel(const QString& texto);

} // namespace vex::cp1252
