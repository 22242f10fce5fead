#pragma once
// Reads the subset of RTF that the program's own notice documents use and
// gives it as HTML for a rich-text view: paragraphs (\par), line breaks
// (\line), tabs, bold, italic and underline (\b \i \ul, each ended by its
// "0" form or \ulnone, or by the group's end), centred and plain paragraphs
// (\qc \ql \pard), Windows-1252 escapes (\'hh), Unicode escapes (\uN with
// its one-character fallback) and the escaped "\", "{" and "}". Header
// groups (\fonttbl, \colortbl, \stylesheet, \info, \* destinations) are
// skipped; every other control word is ignored.
#include <QByteArray>
#include <QString>

namespace vex
{

// HTML body text of the RTF document rtf. Never throws: malformed input
// (unbalanced braces, cut escapes) gives whatever text was read.
QString RtfParaHtml(const QByteArray& rtf);

} // namespace vex
