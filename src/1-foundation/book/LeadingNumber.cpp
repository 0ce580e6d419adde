// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/LeadingNumber.h"

#include <charconv>
#include <cmath>
#include <string>

namespace rubai {
namespace {

// The value of c as a digit, or -1 when it is none in base (up to 16).
int digitValue(QChar c, int base)
{
    const char16_t u = c.toLower().unicode();
    const int value = (u >= u'0' && u <= u'9') ? u - u'0' : (u >= u'a' && u <= u'f') ? u - u'a' + 10 : -1;
    return value < base ? value : -1;
}

bool isDigit(QChar c, int base) { return digitValue(c, base) >= 0; }

double radixNumber(const QString& digits, int base)
{
    double value = 0;
    for (const QChar c : digits) {
        const int digit = digitValue(c, base);
        if (digit < 0)
            break;
        value = value * base + digit;
    }
    // Hundreds of digits overflow to infinity, which is no number, as a decimal one is not.
    return std::isfinite(value) ? value : 0;
}

} // namespace

double leadingNumber(const QString& text)
{
    QString s;
    for (const QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            s += c;
    }
    if (s.startsWith(QLatin1String("&H"), Qt::CaseInsensitive))
        return radixNumber(s.mid(2), 16);
    if (s.startsWith(QLatin1String("&O"), Qt::CaseInsensitive))
        return radixNumber(s.mid(2), 8);

    std::string number;
    qsizetype i = 0;
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) {
        if (s[i] == QLatin1Char('-')) // from_chars takes no plus sign
            number += '-';
        ++i;
    }
    int digits = 0;
    const auto takeDigits = [&] {
        while (i < s.size() && isDigit(s[i], 10)) {
            number += static_cast<char>(s[i++].unicode());
            ++digits;
        }
    };
    takeDigits();
    if (i < s.size() && s[i] == QLatin1Char('.')) {
        number += '.';
        ++i;
        takeDigits();
    }
    if (digits == 0)
        return 0;
    // An exponent counts only when digits follow it.
    if (i < s.size() && QStringLiteral("eEdD").contains(s[i])) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-')))
            exponent += static_cast<char>(s[j++].unicode());
        const qsizetype firstDigit = j;
        while (j < s.size() && isDigit(s[j], 10))
            exponent += static_cast<char>(s[j++].unicode());
        if (j > firstDigit)
            number += exponent;
    }
    // The full stop is the decimal point whatever the desktop's locale, so the C library's
    // locale-bound readers (strtod, atof) must not see this text.
    double value = 0;
    const std::from_chars_result read = std::from_chars(number.data(), number.data() + number.size(), value);
    if (read.ec != std::errc() || !std::isfinite(value))
        return 0;
    return value;
}

} // namespace rubai
