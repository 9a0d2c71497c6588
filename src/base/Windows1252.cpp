#include "base/Windows1252.h"

#include <array>

namespace {

// Code points of bytes 0x80-0x9F; 0 marks the five bytes the code page leaves undefined,
// which are read as the C1 control of the same number.
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char EncodeChar(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (size_t i = 0; i < kHighTable.size(); ++i)
        if (kHighTable[i] == c || (kHighTable[i] == 0 && c == 0x80 + i))
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

QByteArray ToWindows1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text)
        bytes.append(EncodeChar(c.unicode()));
    return bytes;
}

QString FromWindows1252(const QByteArray& bytes)
{
    // Written in place: a file of tens of megabytes converts in a blink rather than a second.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *out++ = u >= 0x80 && u <= 0x9F && kHighTable[u - 0x80] != 0 ? QChar(kHighTable[u - 0x80])
                                                                     : QChar(static_cast<char16_t>(u));
    }
    return text;
}

bool FitsWindows1252(const QString& text) { return FromWindows1252(ToWindows1252(text)) == text; }
