#pragma once
// String routines shared by both programs. They raise only the two internal
// errors documented below (vex::ErroInterno).
#include <QByteArray>
#include <QChar>
#include <QString>

namespace vex
{

// The last largura characters of largura copies of padChar followed by texto:
// left padding; a longer text is cut on the left. largura <= 0 gives "".
QString PadStrL(const QString& texto, QChar padChar, int largura);

// Replaces the first occurrence of busca (case-sensitive) by troca. Returns
// whether it replaced; does nothing when busca is empty or equals troca.
bool SwpStr(QString& texto, const QString& busca, const QString& troca);

// Replaces occurrences one at a time until none is left (a replacement may
// create a new occurrence, which is replaced too). Throws ErroInterno
// "[StrUtls.SwpStrL] Recursividade infinita" before changing anything when
// troca contains busca and differs from it. Returns the number of replacements.
int SwpStrL(QString& texto, const QString& busca, const QString& troca);

// Remove trailing, leading, or both, characters that occur in chars.
QString TrimStrR(const QString& texto, const QString& chars);
QString TrimStrL(const QString& texto, const QString& chars);
QString TrimStr(const QString& texto, const QString& chars);

// True for an empty text or one made only of blanks (characters up to ' ').
bool StrVazia(const QString& texto);

// Case-insensitive: "" when inicio is absent; otherwise the part after the
// first inicio, cut before the first fim that follows (all of it without fim).
QString StrEntre(const QString& texto, const QString& inicio, const QString& fim);

// Field n (0 = first) of a list separated by sep; "" for a blank text or a
// field beyond the last. Throws ErroInterno "[xToken] ERRO INTERNO " when the
// text holds all four marker characters "@", "^", "#" and "$".
QString xToken(const QString& texto, QChar sep, int n);

// xToken converted to an integer (blanks around it allowed), or padrao.
int xTokenInt(const QString& texto, QChar sep, int n, int padrao);

// Number of fields: 0 for a blank text, else 1 + the separators among all
// characters but the last (a trailing separator adds no field).
int QtdTokens(const QString& texto, QChar sep);

// Folds accented Latin letters (À..Å, Ç, È..Ë, Ì..Ï, Ò..Ö, Ù..Ü and their lower
// case) to the plain letter; Ñ ñ Ý ý ÿ and everything else stay.
QString SemAcentos(const QString& texto);

// "yymmddhhnnsszzz" of the current local time plus three random capital
// letters "A".."Y" (18 characters). With espera it first waits until the time
// part differs from the one read at entry, so consecutive calls never share it.
QString CarimboTempo(bool espera);

// Text backups of the product program keep the byte pair 0x00 0x01 as "þÿ"
// (0xFE 0xFF in Windows-1252). TrocaNulosPorMarca turns every 0x00 0x01 into
// 0xFE 0xFF; TrocaMarcaPorNulos does the reverse. Other bytes are kept.
QByteArray TrocaNulosPorMarca(const QByteArray& dados);
QByteArray TrocaMarcaPorNulos(const QByteArray& dados);
// The same on decoded text: U+0000 U+0001 <-> "þÿ" (U+00FE U+00FF).
QString TrocaNulosPorMarca(const QString& texto);
QString TrocaMarcaPorNulos(const QString& texto);

// texto without its last n characters ("" when n >= length; n <= 0 keeps it).
QString CortaFinal(const QString& texto, int n);

// True when texto (blanks around allowed) is a whole number that fits in int:
// optional sign and decimal digits only.
bool EhInteiro(const QString& texto);

} // namespace vex
