// SPDX-License-Identifier: GPL-3.0-or-later
// The writer and the checker of the kill-in-mid-save run (tests/kill/kill-in-mid-save):
//   save-under-kill start FOLDER   lays down the first version of every file
//   save-under-kill write FOLDER   replaces the settings, the bookmarks and a saved text in
//                                  turn, each by the program's own code, with the other of its
//                                  two versions, until it is killed
//   save-under-kill check FOLDER   after a kill: each file is byte for byte one of its two
//                                  versions and reads back as the next start reads it; prints
//                                  the half-written files the kill left beside them (removed)
#include "output/TextLayouts.h"
#include "profile/ProfileFile.h"
#include "profile/WholeFile.h"
#include "search/BookmarkFile.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdio>
#include <cstring>

namespace rubai {
namespace {

const QString kSettings = QStringLiteral("qel2.ini");
const QString kBookmarks = QStringLiteral("qelbmark.dat");
const QString kText = QStringLiteral("spread.txt");

// The settings file as the program keeps it, with a long comment so that a write takes a while.
QByteArray settingsStart()
{
    QByteArray bytes = "[FontColor]\r\nForeColor=0\r\n[General]\r\nFont=PresentScript\r\nFontSize=14\r\n";
    for (int line = 0; line < 400; ++line)
        bytes += "; a note the reader left in the file, kept as it stands, line " + QByteArray::number(line) + "\r\n";
    return bytes + "[Interface]\r\nlanguage=/opt/rubai/language/eng.lng\r\n";
}

const std::array<QString, 2> kLanguages = {QStringLiteral("/opt/rubai/language/eng.lng"),
                                           QStringLiteral("/opt/rubai/language/rus.lng")};

QStringList bookmarks(int version)
{
    QStringList list;
    for (int page = 1; page < 2632; page += 2 + version)
        list.append(QLatin1Char(' ') + QString::number(page));
    return list;
}

QString spreadText(int version)
{
    QString verse;
    for (int line = 0; line < 2000; ++line)
        verse += QStringLiteral("Строка %1 четверостишия, версия %2\r\n").arg(line).arg(version);
    return spreadFileText(1 + 2 * version, verse, verse);
}

QString at(const QString& folder, const QString& name) { return folder + QLatin1Char('/') + name; }

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the settings file holds after a write of each language: the bytes the program's own
// writer makes, found once in a scratch folder of the check's.
std::array<QByteArray, 2> settingsVersions(const QString& scratch)
{
    std::array<QByteArray, 2> versions;
    const QString path = scratch + QStringLiteral("/versions.ini");
    for (int version = 0; version < 2; ++version) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(settingsStart());
        file.close();
        ProfileFile(path).write(QStringLiteral("Interface"), QStringLiteral("language"), kLanguages[version]);
        versions[version] = readAll(path);
    }
    QFile::remove(path);
    return versions;
}

int start(const QString& folder)
{
    const bool laid = !replaceFile(at(folder, kSettings), settingsStart(), InPlace::Never) &&
                      !writeBookmarkFile(at(folder, kBookmarks), bookmarks(0)) &&
                      !replaceFile(at(folder, kText), spreadText(0).toUtf8(), InPlace::WhenFolderRefuses);
    return laid ? 0 : 1;
}

[[noreturn]] void write(const QString& folder)
{
    for (int round = 1;; ++round) {
        const int version = round % 2;
        ProfileFile(at(folder, kSettings))
            .write(QStringLiteral("Interface"), QStringLiteral("language"), kLanguages[version]);
        writeBookmarkFile(at(folder, kBookmarks), bookmarks(version));
        replaceFile(at(folder, kText), spreadText(version).toUtf8(), InPlace::WhenFolderRefuses);
    }
}

int check(const QString& folder)
{
    QDir scratch(folder + QStringLiteral("/.check"));
    scratch.mkpath(QStringLiteral("."));
    const std::array<QByteArray, 2> settings = settingsVersions(scratch.path());
    const QByteArray start = settingsStart();
    int faults = 0;
    const auto expect = [&faults](bool holds, const QString& what) {
        if (!holds) {
            std::fprintf(stderr, "broken: %s\n", qPrintable(what));
            ++faults;
        }
    };

    const QByteArray settingsNow = readAll(at(folder, kSettings));
    expect(settingsNow == settings[0] || settingsNow == settings[1] || settingsNow == start,
           QStringLiteral("%1 is neither version (%2 bytes)").arg(kSettings).arg(settingsNow.size()));
    const QString language =
        ProfileFile(at(folder, kSettings)).read(QStringLiteral("interface"), QStringLiteral("LANGUAGE"), {}, 255);
    expect(language == kLanguages[0] || language == kLanguages[1],
           QStringLiteral("the next start reads the language \"%1\"").arg(language));

    const QByteArray bookmarksNow = readAll(at(folder, kBookmarks));
    const QStringList read = readBookmarkFile(at(folder, kBookmarks));
    bool either = false;
    for (int version = 0; version < 2; ++version)
        either = either || (bookmarksNow == bookmarkFileBytes(bookmarks(version)) && read == bookmarks(version));
    expect(either,
           QStringLiteral("%1 is neither version (%2 bytes, %3 bookmarks read)")
               .arg(kBookmarks)
               .arg(bookmarksNow.size())
               .arg(read.size()));

    const QByteArray textNow = readAll(at(folder, kText));
    expect(textNow == spreadText(0).toUtf8() || textNow == spreadText(1).toUtf8(),
           QStringLiteral("%1 is neither version (%2 bytes)").arg(kText).arg(textNow.size()));

    // What a kill in mid-write leaves beside the files: the new file not yet in place.
    int leftOver = 0;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        if (name == kSettings || name == kBookmarks || name == kText)
            continue;
        ++leftOver;
        QFile::remove(at(folder, name));
    }
    scratch.removeRecursively();
    std::printf("%d\n", leftOver);
    return faults == 0 ? 0 : 1;
}

} // namespace
} // namespace rubai

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: save-under-kill start|write|check FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    if (std::strcmp(argv[1], "start") == 0)
        return rubai::start(folder);
    if (std::strcmp(argv[1], "write") == 0)
        rubai::write(folder);
    if (std::strcmp(argv[1], "check") == 0)
        return rubai::check(folder);
    return 2;
}
