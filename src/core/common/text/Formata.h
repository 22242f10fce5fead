#pragma once
// Number and date formatting as the original platform does it, with the
// Brazilian settings the system fixes for both programs: "." for thousands,
// "," for decimals, "R$ " before money, dates "dd/mm/yyyy". Every display
// and message of the system that shows a number goes through here.
#include <QDateTime>
#include <QString>
#include <QVariantList>

namespace vex
{

// Fills padrao with args like the platform's Format: specifiers
// "%[index:][-][width][.prec]type", types d u e f g n m p s x, and "%%";
// "*" takes width or precision from the next argument; after "%1:s" the next
// plain specifier reads argument 2. d/u/x take integers (prec = minimum
// digits), e/f/g/n/m take numbers (integers are accepted), s takes text or a
// character (prec = maximum length). n: thousands separators; m: "R$ 1.234,50"
// ("-R$ 1.234,50" when negative). f/n/m default to 2 decimals, e/g to 15 digits.
// Throws ErroInterno naming the pattern on a bad specifier, a missing argument
// or an argument of the wrong type (QByteArray, bool or an invalid QVariant too).
QString Format(const QString& padrao, const QVariantList& args);

// Formats a number with a picture: '0' digit or zero, '#' digit or nothing,
// '.' decimal point, any ',' = thousands separators, quoted text ('..' or "..")
// copied, "E+"/"E-" scientific, up to three sections "positive;negative;zero"
// (a negative section gets the absolute value; a value that shows as zero takes
// the zero section, else the first one, never with "-"). Rounds half away from
// zero. Empty picture, and values of 1E18 and beyond, give FloatToStr.
QString FormatFloat(const QString& formato, double valor);

// Shortest text of a number with up to 15 significant digits, decimal comma,
// no thousands (1234.5 -> "1234,5", 3 -> "3", 1e20 -> "1E20").
QString FloatToStr(double valor);

// Reads a number typed the Brazilian way ("1234,5", "1.234,5", "-3") or, when
// there is no comma, with "." as decimal point ("1234.5"). Blanks around the
// text are allowed. Returns false (valor untouched) when the text is no number.
bool TextToFloat(const QString& texto, double& valor);

// Formats a moment like the platform's FormatDateTime: d dd ddd dddd ddddd
// dddddd, m mm mmm mmmm (m/mm right after h/hh are minutes), yy yyyy, h hh,
// n nn, s ss, z zzz, c, t, tt, am/pm, a/p, ampm, "/" and ":" as the separators,
// quoted text copied; specifier letters are case-insensitive, others copied.
QString FormatDateTime(const QString& formato, const QDateTime& momento);

} // namespace vex
