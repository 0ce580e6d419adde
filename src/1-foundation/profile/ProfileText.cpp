// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/ProfileText.h"

#include <QStringDecoder>

#include <array>

namespace rubai {
namespace {

// Windows-1251, bytes 0x80 ... 0xBF; 0xC0 ... 0xFF are А ... я in order. 0x98 is unassigned
// and read as U+FFFD.
constexpr std::array<char16_t, 64> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

} // namespace

// Each byte gives one UTF-16 unit and none is refused: 0xB9 takes entry 57 of the table, U+2116,
// and 0xE0 gives 0x0410 + 0x20, U+0430.
QString decodeWindows1251(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        // Where char is signed, 0xE0 would be negative without this cast and pass for ASCII below.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            text += QChar(static_cast<char16_t>(byte));
        else if (byte < 0xC0)
            text += QChar(kHighHalf[byte - 0x80]);
        else
            text += QChar(static_cast<char16_t>(0x0410 + (byte - 0xC0)));
    }
    return text;
}

QString decodeProfileLine(const QByteArray& bytes)
{
    // Stateless, so a sequence cut short at the line's end counts as an error.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    // Asked after the text is stored, as storing it runs the conversion; one bad sequence sends
    // the whole line to Windows-1251.
    if (utf8.hasError())
        return decodeWindows1251(bytes);
    return text;
}

} // namespace rubai
