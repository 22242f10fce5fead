/*
 * Turns RTF bytes into simple HTML paragraphs in a single pass of one Leitor. Braces push or pop a
 * copy of the formatting state, and a backslash goes to controle, which reads a control word and
 * its number and hands them to palavraControle. Any other byte is decoded as Windows-1252 and goes
 * to texto, which gathers characters of one format into a run. descarrega writes a run as escaped,
 * tagged HTML into the paragraph, and fechaParagrafo wraps the paragraph in a p element. Header
 * groups and starred destinations set ignora, and their text is dropped.
 */
#include "core/common/text/LeitorRtf.h"

#include "core/common/base/Cp1252.h"

#include <QList>

#include <cctype>

namespace vex
{

namespace
{

// Formatting at one group level: a '{' pushes a copy, so a group inherits its parent's state, and
// '}' restores the parent's.
struct Estado {
    bool negrito = false;
    bool italico = false;
    bool sublinhado = false;
    bool ignora = false; // inside a header group or destination
};

// Groups nested deeper than this are read as text of the deepest one: a
// document of the program never comes near it.
constexpr int kProfundidadeMaxima = 64;

class Leitor
{
public:
    explicit Leitor(const QByteArray& rtf)
        : m_rtf(rtf)
    {
    }

    QString le()
    {
        // The base level is never popped, so atual() always has an element even with extra closing
        // braces.
        m_pilha.append(Estado {});
        while (m_pos < m_rtf.size()) {
            const char c = m_rtf.at(m_pos);
            if (c == '{') {
                ++m_pos;
                // Beyond the limit, braces only count in m_excedente, so the matching '}' pops
                // nothing.
                if (m_pilha.size() < kProfundidadeMaxima)
                    m_pilha.append(m_pilha.last());
                else
                    ++m_excedente;
            } else if (c == '}') {
                ++m_pos;
                if (m_excedente > 0)
                    --m_excedente;
                else if (m_pilha.size() > 1)
                    m_pilha.removeLast();
            } else if (c == '\\') {
                controle();
            } else if (c == '\r' || c == '\n') {
                ++m_pos;
            } else {
                ++m_pos;
                texto(cp1252::decodifica(QByteArray(1, c)));
            }
        }
        fechaParagrafo();
        return m_html;
    }

private:
    Estado& atual() { return m_pilha.last(); }

    void controle()
    {
        ++m_pos; // the backslash
        if (m_pos >= m_rtf.size())
            return;
        const char c = m_rtf.at(m_pos);
        if (c == '\\' || c == '{' || c == '}') {
            ++m_pos;
            texto(QString(QLatin1Char(c)));
            return;
        }
        if (c == '\'') {
            // m_pos moves past up to two following characters, and a byte is written only when
            // exactly two hex digits were read.
            const QByteArray hex = m_rtf.mid(m_pos + 1, 2);
            m_pos += 1 + hex.size();
            bool ok = false;
            const int byte = hex.toInt(&ok, 16);
            if (ok && hex.size() == 2)
                texto(cp1252::decodifica(QByteArray(1, char(byte))));
            return;
        }
        // The current group is ignored until its '}'.
        if (c == '*') {
            ++m_pos;
            atual().ignora = true;
            return;
        }
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++m_pos; // a control symbol such as "\~" or "\-": ignored
            return;
        }
        QByteArray palavra;
        while (m_pos < m_rtf.size() && std::isalpha(static_cast<unsigned char>(m_rtf.at(m_pos))))
            palavra += m_rtf.at(m_pos++);
        QByteArray numero;
        if (m_pos < m_rtf.size() && m_rtf.at(m_pos) == '-')
            numero += m_rtf.at(m_pos++);
        while (m_pos < m_rtf.size() && std::isdigit(static_cast<unsigned char>(m_rtf.at(m_pos)))
            && numero.size() < 10)
            numero += m_rtf.at(m_pos++);
        if (m_pos < m_rtf.size() && m_rtf.at(m_pos) == ' ')
            ++m_pos; // the delimiter belongs to the control word
        palavraControle(palavra, numero);
    }

    void palavraControle(const QByteArray& p, const QByteArray& numero)
    {
        // \b and \b1 turn bold on; \b0 turns it off.
        const bool desliga = numero == "0";
        if (p == "fonttbl" || p == "colortbl" || p == "stylesheet" || p == "info" || p == "pict")
            atual().ignora = true;
        else if (p == "par")
            fechaParagrafo();
        else if (p == "line")
            texto(QStringLiteral("\n"));
        else if (p == "tab")
            texto(QStringLiteral("\t"));
        else if (p == "b")
            atual().negrito = !desliga;
        else if (p == "i")
            atual().italico = !desliga;
        else if (p == "ul")
            atual().sublinhado = !desliga;
        else if (p == "ulnone")
            atual().sublinhado = false;
        else if (p == "qc")
            m_centro = true;
        else if (p == "ql" || p == "pard")
            m_centro = false;
        else if (p == "u") {
            int n = numero.toInt();
            // The number is a signed 16-bit value: -3 becomes 65533, which is at or above 0xD800
            // and so writes nothing, as does zero.
            if (n < 0)
                n += 65536;
            if (n > 0 && n < 0xD800)
                texto(QString(QChar(n)));
            // The fallback character that follows is for readers without Unicode.
            if (m_pos < m_rtf.size() && m_rtf.at(m_pos) != '\\' && m_rtf.at(m_pos) != '{'
                && m_rtf.at(m_pos) != '}')
                ++m_pos;
        }
    }

    void texto(const QString& t)
    {
        // Ignored text is dropped before it can close a run.
        const Estado& e = atual();
        if (e.ignora)
            return;
        // A change of format closes the current run first, so each run holds text of one format.
        if (e.negrito != m_formato.negrito || e.italico != m_formato.italico
            || e.sublinhado != m_formato.sublinhado)
            descarrega();
        m_formato = e;
        m_trecho += t;
    }

    // Writes the text gathered in one format as one run.
    void descarrega()
    {
        if (m_trecho.isEmpty())
            return;
        // Escaping first keeps the inserted br and nbsp markup from being escaped; the tags nest
        // with b outermost and u innermost.
        QString h = m_trecho.toHtmlEscaped();
        m_trecho.clear();
        h.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        h.replace(QLatin1Char('\t'), QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;"));
        if (m_formato.sublinhado)
            h = QStringLiteral("<u>") + h + QStringLiteral("</u>");
        if (m_formato.italico)
            h = QStringLiteral("<i>") + h + QStringLiteral("</i>");
        if (m_formato.negrito)
            h = QStringLiteral("<b>") + h + QStringLiteral("</b>");
        m_paragrafo += h;
    }

    void fechaParagrafo()
    {
        descarrega();
        // At the end of input an empty paragraph is skipped, so a trailing \par adds no empty p
        // element; earlier, an empty \par still writes one.
        if (m_paragrafo.isEmpty() && m_pos >= m_rtf.size())
            return;
        m_html += (m_centro ? QStringLiteral("<p align=\"center\">") : QStringLiteral("<p>")) + m_paragrafo
            + QStringLiteral("</p>\n");
        m_paragrafo.clear();
    }

    const QByteArray& m_rtf;
    qsizetype m_pos = 0;
    QList<Estado> m_pilha;
    int m_excedente = 0;
    // Alignment is not kept per group: it lasts until \ql or \pard and applies to the whole
    // paragraph when fechaParagrafo writes it.
    bool m_centro = false;
    Estado m_formato; // of the text in m_trecho
    QString m_trecho;
    QString m_paragrafo;
    QString m_html;
};

} // namespace

QString RtfParaHtml(const QByteArray& rtf)
{
    return Leitor(rtf).le();
}

} // namespace vex
