// The RTF subset of the program's notice documents, read into HTML.
#include "core/common/text/LeitorRtf.h"
#include "support/Suporte.h"

#include <QFile>
#include <gtest/gtest.h>

using vex::RtfParaHtml;

TEST(LeitorRtf, ReadsParagraphsEmphasisAndEscapes)
{
    struct Caso {
        const char* rtf;
        const char* html;
    };
    const Caso casos[] = {
        { R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}{\colortbl ;\red0;}Um\par Dois\par})",
            "<p>Um</p>\n<p>Dois</p>\n" },
        { R"({\rtf1 a\b negrito\b0  b\par})", "<p>a<b>negrito</b> b</p>\n" },
        { R"({\rtf1 {\i it\'e1lico} fim\par})", "<p><i>it\u00e1lico</i> fim</p>\n" },
        { R"({\rtf1 {\*\generator x}\pard\qc T\par\pard n\par})", "<p align=\"center\">T</p>\n<p>n</p>\n" },
        { R"({\rtf1 \u8364?\par})", "<p>\u20ac</p>\n" },
        { R"({\rtf1 a\\b \{c\} <x>\line y\par})", "<p>a\\b {c} &lt;x&gt;<br>y</p>\n" },
        { R"({\rtf1 \'80 \'9c\par})", "<p>\u20ac \u0153</p>\n" }, // Windows-1252, not Latin-1
    };
    for (const Caso& c : casos)
        EXPECT_EQ(RtfParaHtml(c.rtf).toStdString(), std::string(c.html)) << c.rtf;
}

TEST(LeitorRtf, MalformedInputGivesWhatWasRead)
{
    for (const char* rtf : { "{\\rtf1 abc", "}}}abc\\", "{\\rtf1 \\'e", "{\\rtf1 \\u", "{{{{{{{{{{x" })
        EXPECT_NO_THROW(RtfParaHtml(rtf)) << rtf;
    EXPECT_EQ(RtfParaHtml("{\\rtf1 abc").toStdString(), "<p>abc</p>\n");
    EXPECT_EQ(RtfParaHtml(QByteArray(10000, '{') + "x").toStdString(), "<p>x</p>\n");
}

// Reads the notice kept under docs in the source tree. The checks show that accented text is
// decoded, a bold heading is kept, no control word leaks out as a backslash and the font-table
// name does not appear.
TEST(LeitorRtf, TheShippedNoticeReadsAsText)
{
    QFile f(vextest::pastaFonte() + QStringLiteral("/docs/ajuda_prd/essencial2023.rtf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = RtfParaHtml(f.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("receita líquida"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<b>1. Obrigatoriedade e sigilo.</b>")));
    EXPECT_FALSE(html.contains(QLatin1Char('\\')));
    EXPECT_FALSE(html.contains(QStringLiteral("Arial")));
}
