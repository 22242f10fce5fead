/*
 * Carries out the digit limit in two passes. When asked, it first strips every non-digit; it then
 * removes digits until at most m_maximo remain. The text is always accepted after that.
 */
#include "gui/common/LimiteDigitos.h"

namespace vex
{

namespace
{

bool ehDigito(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

LimiteDigitos::LimiteDigitos(int maximo, bool somenteDigitos, QObject* pai)
    : QValidator(pai)
    , m_maximo(maximo)
    , m_somenteDigitos(somenteDigitos)
{
}

QValidator::State LimiteDigitos::validate(QString& texto, int& cursor) const
{
    if (m_somenteDigitos) {
        QString limpo;
        int novoCursor = 0;
        for (int i = 0; i < texto.size(); ++i) {
            if (!ehDigito(texto.at(i)))
                continue;
            limpo += texto.at(i);
            // Only kept characters before the cursor advance it, so the cursor keeps its place
            // among the digits: "1.2|3" with the cursor at 3 becomes "12|3" with the cursor at 2.
            if (i < cursor)
                ++novoCursor;
        }
        texto = limpo;
        cursor = novoCursor;
    }
    // excesso starts at minus the limit, so after the count it holds the digits over it: 12 digits
    // with maximo 8 gives 4.
    int excesso = -m_maximo;
    for (QChar c : std::as_const(texto))
        excesso += ehDigito(c) ? 1 : 0;
    // The newest digits sit just before the cursor; then, if still too many, the last ones.
    for (int i = qMin(cursor, int(texto.size())) - 1; excesso > 0 && i >= 0; --i) {
        if (ehDigito(texto.at(i))) {
            texto.remove(i, 1);
            --cursor;
            --excesso;
        }
    }
    // This pass runs only when there were fewer than excesso digits before the cursor; it trims
    // the rest from the end of the text.
    for (int i = texto.size() - 1; excesso > 0 && i >= 0; --i) {
        if (ehDigito(texto.at(i))) {
            texto.remove(i, 1);
            --excesso;
        }
    }
    cursor = qBound(0, cursor, int(texto.size()));
    return Acceptable;
}

} // namespace vex
