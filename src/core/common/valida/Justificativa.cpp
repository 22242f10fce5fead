/*
 * Decides whether a justification text is meaningless with three tests in rising cost: length, a
 * run of three equal non-digit characters, and an exact match against a phrase list file.
 * normaliza puts the text and each list line in the same folded form, so the match ignores
 * accents, punctuation and case.
 */
#include "core/common/valida/Justificativa.h"

#include "core/common/base/Arquivos.h"
#include "core/common/base/Cp1252.h"

#include <QFile>

namespace vex
{
namespace
{

bool ehDigito(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool temTrincaDeLetras(const QString& texto)
{
    // Starts at the third character. Example: "ok!!!" matches at its last "!".
    for (qsizetype i = 2; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == texto.at(i - 1) && c == texto.at(i - 2) && !ehDigito(c))
            return true;
    }
    return false;
}

QString normaliza(const QString& texto)
{
    const QString decomposto = texto.normalized(QString::NormalizationForm_D);
    QString r;
    r.reserve(decomposto.size());
    for (const QChar c : decomposto) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue; // accents of the preceding letter
        const char16_t u = c.unicode();
        // Anything outside this set becomes a blank. Inner blanks are not collapsed, so "a  b" and
        // "a b" differ.
        const bool mantem = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || ehDigito(c) || u == '('
            || u == ')' || u == ',' || u == ':';
        r += mantem ? c : QLatin1Char(' ');
    }
    return r.toLower().trimmed();
}

bool estaNaLista(const QString& texto, const QString& arquivoLista, const QString& pastaDb)
{
    const QString caminho = localizaSemCaixa(pastaDb, arquivoLista);
    if (caminho.isEmpty())
        return false;
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QString procurado = normaliza(texto);
    // Splitting on LF leaves any CR at the line's end, which normaliza turns into a blank and
    // trims away.
    const QStringList linhas = cp1252::decodifica(f.readAll()).split(QLatin1Char('\n'));
    for (const QString& linha : linhas) {
        const QString l = normaliza(linha);
        // Blank lines are skipped so that a text normalising to empty, such as "!?!?", matches
        // nothing.
        if (!l.isEmpty() && l == procurado)
            return true;
    }
    return false;
}

} // namespace

bool JustificativaSemSentido(const QString& texto, const QString& arquivoLista, const QString& pastaDb)
{
    const QString t = texto.trimmed();
    if (t.size() < 4)
        return true;
    if (temTrincaDeLetras(t))
        return true;
    return estaNaLista(t, arquivoLista, pastaDb);
}

} // namespace vex
