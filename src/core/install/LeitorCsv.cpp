/*
 * Splits decoded CSV text into records. le drops a leading BOM and lets detectaSeparador pick ','
 * or ';' from the first line. It then walks the text once with the index i, building fields and
 * records and tracking the current line for Registro::linha and for error positions. On the first
 * error it returns with the records read so far.
 */
#include "core/install/LeitorCsv.h"

namespace vex::csv
{

QChar detectaSeparador(QStringView texto)
{
    int virgulas = 0, pontoVirgulas = 0;
    bool entreAspas = false;
    // Counting stops at the first line break outside quotes, so only the header decides; a doubled
    // quote toggles twice and leaves the state unchanged.
    for (QChar c : texto) {
        if (c == u'"')
            entreAspas = !entreAspas;
        else if (!entreAspas && (c == u'\n' || c == u'\r'))
            break;
        else if (!entreAspas && c == u',')
            ++virgulas;
        else if (!entreAspas && c == u';')
            ++pontoVirgulas;
    }
    // A tie, including a line with neither separator, gives ','; "a;b,c" has one of each and
    // yields ','.
    return pontoVirgulas > virgulas ? QChar(u';') : QChar(u',');
}

Leitura le(const QString& textoOriginal)
{
    QStringView texto(textoOriginal);
    if (texto.startsWith(QChar(0xFEFF)))
        texto = texto.mid(1);

    Leitura r;
    r.separador = detectaSeparador(texto);
    const QChar sep = r.separador;

    int linha = 1;
    qsizetype i = 0;
    const qsizetype n = texto.size();
    while (i < n) {
        // One record.
        Registro reg;
        reg.linha = linha;
        // Only a line that begins with a break counts as blank; a line of spaces becomes a record
        // with one field.
        if (texto[i] == u'\n' || texto[i] == u'\r') {
            // Blank line.
            if (texto[i] == u'\r' && i + 1 < n && texto[i + 1] == u'\n')
                ++i;
            ++i;
            ++linha;
            continue;
        }
        bool fimRegistro = false;
        while (!fimRegistro) {
            QString campo;
            // A quote opens a quoted field only at the field's start; a quote inside an unquoted
            // field is kept as text.
            if (i < n && texto[i] == u'"') {
                const int linhaAbertura = linha;
                ++i;
                bool fechado = false;
                while (i < n) {
                    const QChar c = texto[i];
                    if (c == u'"') {
                        if (i + 1 < n && texto[i + 1] == u'"') {
                            campo += u'"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        fechado = true;
                        break;
                    }
                    // Only '\n' advances the count inside quotes, so a CRLF counts once and a lone
                    // '\r' not at all.
                    if (c == u'\n')
                        ++linha;
                    campo += c;
                    ++i;
                }
                if (!fechado) {
                    r.erro = QStringLiteral("aspas sem fechamento");
                    r.linhaErro = linhaAbertura;
                    return r;
                }
                if (i < n && texto[i] != sep && texto[i] != u'\n' && texto[i] != u'\r') {
                    r.erro = QStringLiteral("caractere após as aspas de fechamento");
                    r.linhaErro = linha;
                    return r;
                }
            } else {
                while (i < n && texto[i] != sep && texto[i] != u'\n' && texto[i] != u'\r')
                    campo += texto[i++];
            }
            reg.campos << campo;
            // Text that ends right after a separator loops once more and adds an empty last field:
            // "a," gives ["a", ""].
            if (i >= n) {
                fimRegistro = true;
            } else if (texto[i] == sep) {
                ++i;
            } else {
                if (texto[i] == u'\r' && i + 1 < n && texto[i + 1] == u'\n')
                    ++i;
                ++i;
                ++linha;
                fimRegistro = true;
            }
        }
        r.registros << reg;
    }
    return r;
}

} // namespace vex::csv
