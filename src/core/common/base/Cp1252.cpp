#include "core/common/base/Cp1252.h"

#include <array>

namespace vex::cp1252
{
namespace
{

// Unicode code points of bytes 0x80-0x9F; the undefined ones keep their C1 value.
constexpr std::array<char16_t, 32> kAlto = { 0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D,
    0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178 };

int byteDe(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (size_t i = 0; i < kAlto.size(); ++i)
        if (kAlto[i] == c)
            return int(0x80 + i);
    return -1;
}

} // namespace

QString decodifica(const QByteArray& bytes)
{
    QString s;
    s.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        s.append(QChar(b >= 0x80 && b < 0xA0 ? kAlto[b - 0x80] : char16_t(b)));
    }
    return s;
}

QByteArray codifica(const QString& texto)
{
    // One byte per character, written in place: appending byte by byte
    // showed up in the profile of every JSON text.
    QByteArray out(texto.size(), Qt::Uninitialized);
    char* p = out.data();
    for (QChar c : texto) {
        const int b = byteDe(c.unicode());
        *p++ = b < 0 ? '?' : char(b);
    }
    return out;
}

bool representavel(const QString& texto)
{
    for (QChar c : texto)
        if (byteDe(c.unicode()) < 0)
            return false;
    return true;
}

} // namespace vex::cp1252
