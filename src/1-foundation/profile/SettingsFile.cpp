// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/SettingsFile.h"

#include <QLocale>

#include <cmath>

namespace rubai {
namespace {

// Counts a C string's terminator, so ProfileFile cuts what it returns to 254 characters.
constexpr int kSettingsBuffer = 255;

} // namespace

// With a decimal comma in the system's locale, "14,25" is taken at the first try and "14.25",
// refused there, at the second. Infinities and nan can come through; pageFontSize stops them.
std::optional<double> settingsNumber(const QString& text)
{
    bool ok = false;
    double value = QLocale::system().toDouble(text.trimmed(), &ok);
    if (!ok)
        value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<double> pageFontSize(const QString& text)
{
    const std::optional<double> size = settingsNumber(text);
    // The finite test is needed for nan, which is neither <= 0 nor > 48 and would slip past both
    // comparisons.
    if (!size || !std::isfinite(*size) || *size <= 0 || *size > kLargestPageFontSize)
        return std::nullopt;
    return size;
}

std::optional<quint32> settingsColor(const QString& text)
{
    bool ok = false;
    // Read in 64 bits, so a number too large for a colour meets the range check unwrapped:
    // 16711680 (0xFF0000, blue) passes, 16777216 does not. The text must be decimal.
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok || value < 0 || value > 0xFFFFFF)
        return std::nullopt;
    return static_cast<quint32>(value);
}

QString DefaultModulePath(const QString& languageFolder) { return languageFolder + QStringLiteral("/eng.lng"); }

SettingsFile::SettingsFile(const ReaderFolders& folders)
    : m_defaultModule(DefaultModulePath(folders.languages)), m_file(folders.settings + QStringLiteral("/qel2.ini"))
{
}

QString SettingsFile::defaultFontName() { return QStringLiteral("PresentScript"); }
QString SettingsFile::defaultFontSize() { return QStringLiteral("14"); }
QString SettingsFile::defaultForeColor() { return QStringLiteral("0"); }

QString SettingsFile::readFont() const
{
    return m_file.read(QStringLiteral("general"), QStringLiteral("Font"), defaultFontName(), kSettingsBuffer);
}

// The default stands in only for a missing key. An empty value comes back empty, and
// lookFromSettings then stops at the size.
QString SettingsFile::readFontSize() const
{
    return m_file.read(QStringLiteral("general"), QStringLiteral("FontSize"), defaultFontSize(), kSettingsBuffer);
}

QString SettingsFile::readForeColor() const
{
    return m_file.read(QStringLiteral("FontColor"), QStringLiteral("ForeColor"), defaultForeColor(), kSettingsBuffer);
}

QString SettingsFile::readLanguage() const
{
    return m_file.read(QStringLiteral("Interface"), QStringLiteral("language"), m_defaultModule, kSettingsBuffer);
}

LookAtStart SettingsFile::readLook() const
{
    // All three are read before any is taken.
    const QString face = readFont();
    const QString size = readFontSize();
    const QString color = readForeColor();
    // With no file the defaults take the same path: "14" sets the pages at 14 points and the names
    // at 12, and the look is complete.
    return lookFromSettings(designedLook(), face, size, color);
}

bool SettingsFile::remembersLanguage() const
{
    // A default nobody would write tells a missing key from one that is there, empty or not.
    const QString missing = QStringLiteral("\x01");
    // The marker is one character long, so the cut to the buffer leaves it whole and the
    // comparison holds.
    return m_file.read(QStringLiteral("Interface"), QStringLiteral("language"), missing, kSettingsBuffer) != missing;
}

QString SettingsFile::readZoom() const
{
    // A section of the program's own, which older copies of the file never had.
    return m_file.read(QStringLiteral("View"), QStringLiteral("Zoom"), QString(), kSettingsBuffer);
}

QString SettingsFile::readLastSpread() const
{
    return m_file.read(QStringLiteral("Reading"), QStringLiteral("LastSpread"), QString(), kSettingsBuffer);
}

bool SettingsFile::writeLastSpread(const QString& value) const
{
    return m_file.write(QStringLiteral("Reading"), QStringLiteral("LastSpread"), value);
}

bool SettingsFile::writeForeColor(const QString& value) const
{
    return m_file.write(QStringLiteral("FontColor"), QStringLiteral("ForeColor"), value);
}

// Face and size are saved by separate writes, each replacing the whole file, so one can fail after
// the other has taken effect.
bool SettingsFile::writeFont(const QString& value) const
{
    return m_file.write(QStringLiteral("General"), QStringLiteral("Font"), value);
}

bool SettingsFile::writeFontSize(const QString& value) const
{
    return m_file.write(QStringLiteral("General"), QStringLiteral("FontSize"), value);
}

// The value is stored at full length, but a path over 254 characters comes back cut from
// readLanguage.
bool SettingsFile::writeLanguage(const QString& value) const
{
    return m_file.write(QStringLiteral("Interface"), QStringLiteral("language"), value);
}

bool SettingsFile::writeZoom(const QString& value) const
{
    return m_file.write(QStringLiteral("View"), QStringLiteral("Zoom"), value);
}

} // namespace rubai
