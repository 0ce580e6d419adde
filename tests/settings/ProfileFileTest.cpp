// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/ProfileFile.h"
#include "profile/ProfileText.h"
#include "profile/SettingsFile.h"
#include "support/RootObeysPermissions.h"
#include "support/TempFiles.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rubai {
namespace {

using test::readBytes;
using test::writeBytes;

// Tests the settings text format at three levels: reading and writing single entries, decoding
// bytes of the older code page, and turning stored values into a look. The fixture gives each of
// its tests a temporary folder, and many tests are tables of file bytes, a request and the
// expected result. Reads go by the first matching section and, within it, the first matching key;
// writes aim at the same entry, so a written value can be read back. ProfileFile sees the file as
// it is at the call, while a ProfileSnapshot keeps what it read when it was made.
class ProfileFileTest : public ::testing::Test
{
protected:
    QString path() const { return folder.filePath(QStringLiteral("profile.ini")); }
    QTemporaryDir folder;
};

// One lookup in one file. A row expects the text default where the entry is not found, which tells
// that apart from an entry found with an empty value.
struct ReadCase
{
    const char* name;
    QByteArray file; // empty: no file at all
    const char* section;
    const char* key;
    QString expected;
    // Counts one place more than the characters returned: 255 gives at most 254, and 1024 gives
    // 1023.
    int buffer = 255;
};

TEST_F(ProfileFileTest, ReadsByTheProfileRules)
{
    const QString longValue(300, QLatin1Char('x'));
    // Windows-1251 and UTF-8 bytes must both come out as the same text. The lookup settles on the
    // first section whose name matches, even if the wanted key stands only in a later one: Size
    // under [G] is not found, because [g] came first.
    const ReadCase cases[] = {
        {"plain", "[general]\r\nFont=Arial\r\n", "general", "Font", QStringLiteral("Arial")},
        {"names ignore case", "[GENERAL]\r\nfont=Arial\r\n", "General", "FONT", QStringLiteral("Arial")},
        {"blanks around names and values",
         "  [ general ]  \r\n  Font  =  Times New Roman  \r\n",
         "general",
         "Font",
         QStringLiteral("Times New Roman")},
        {"quotes come off a quoted value", "[g]\r\nFont=\"  Arial  \"\r\n", "g", "Font", QStringLiteral("  Arial  ")},
        {"single quotes too", "[g]\r\nFont='Arial'\r\n", "g", "Font", QStringLiteral("Arial")},
        {"an unmatched quote stays", "[g]\r\nFont=\"Arial\r\n", "g", "Font", QStringLiteral("\"Arial")},
        {"first section wins", "[g]\nFont=A\n[G]\nFont=B\nSize=9\n", "g", "Font", QStringLiteral("A")},
        {"a later duplicate section is not searched",
         "[g]\nFont=A\n[G]\nSize=9\n",
         "g",
         "Size",
         QStringLiteral("default")},
        {"first key wins", "[g]\nFont=A\nfont=B\n", "g", "Font", QStringLiteral("A")},
        {"empty value is not the default", "[g]\nFont=\n", "g", "Font", QString()},
        {"equals sign inside the value", "[g]\nFont = a = b\n", "g", "Font", QStringLiteral("a = b")},
        {"keys before any section belong to none", "Font=A\n[g]\n", "g", "Font", QStringLiteral("default")},
        {"missing key", "[g]\nSize=9\n", "g", "Font", QStringLiteral("default")},
        {"missing section", "[h]\nFont=A\n", "g", "Font", QStringLiteral("default")},
        {"missing file", QByteArray(), "g", "Font", QStringLiteral("default")},
        {"no line end at the end", "[g]\r\nFont=Arial", "g", "Font", QStringLiteral("Arial")},
        {"Windows-1251 bytes",
         "[Language1]\r\nL1=\xCA\xED\xE8\xE3\xE0 \xB8\r\n",
         "Language1",
         "L1",
         QStringLiteral("Книга ё")},
        {"UTF-8 bytes", "[Language1]\r\nL1=Книга ё\r\n", "language1", "l1", QStringLiteral("Книга ё")},
        {"byte-order mark before the first section", "\xEF\xBB\xBF[g]\r\nFont=A\r\n", "g", "Font", QStringLiteral("A")},
        {"settings values are cut to 254", "[g]\nKey=" + longValue.toUtf8() + "\n", "g", "Key", longValue.left(254)},
        {"module texts are cut to 1023",
         "[g]\nKey=" + QByteArray(1500, 'y') + "\n",
         "g",
         "Key",
         QString(1023, QLatin1Char('y')),
         1024},
        {"names in Windows-1251 match without regard to case",
         "[\xDF\xE7\xFB\xEA]\r\n\xCA\xEB\xFE\xF7=A\r\n",
         "язык",
         "КЛЮЧ",
         QStringLiteral("A")},
        {"a line with no name before its equals sign is no key",
         "[g]\n  =x\nFont=A\n",
         "g",
         "Font",
         QStringLiteral("A")},
        {"a section header without its bracket", "[g\nFont=A\n", "g", "Font", QStringLiteral("A")},
        {"a lone CR ends a line, as on old machines", "[g]\rFont=A\r", "g", "Font", QStringLiteral("A")},
        {"an empty quoted value is empty", "[g]\nFont=\"\"\n", "g", "Font", QString()},
        {"and in single quotes", "[g]\nFont=''\n", "g", "Font", QString()},
    };
    // The file's own reader and the snapshot that batches read from follow the same rules.
    for (const ReadCase& c : cases) {
        // Without this, the row for a missing file would read the file of the row before it.
        QFile::remove(path());
        if (!c.file.isEmpty())
            writeBytes(path(), c.file);
        const QString section = QString::fromUtf8(c.section), key = QString::fromUtf8(c.key);
        EXPECT_EQ(ProfileFile(path()).read(section, key, QStringLiteral("default"), c.buffer), c.expected) << c.name;
        EXPECT_EQ(ProfileSnapshot(path()).read(section, key, QStringLiteral("default"), c.buffer), c.expected)
            << c.name << " (snapshot)";
    }
}

TEST_F(ProfileFileTest, ASnapshotReadsManyKeysOfASectionInOnePass)
{
    writeBytes(path(), "[g]\r\nA=1\r\nb=2\r\nB=3\r\n[h]\r\nC=4\r\n[G]\r\nD=5\r\n");
    const ProfileSnapshot snapshot(path());
    writeBytes(path(), "[g]\r\nA=changed\r\n"); // read once: later changes are not seen
    // G matches [g] without regard to case. B gives 2, because b=2 stands before B=3, and the
    // result is keyed by the spelling asked for. Keys not found are left out instead of getting a
    // default.
    const QHash<QString, QString> found = snapshot.read(
        QStringLiteral("G"), {QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}, 255);
    const QHash<QString, QString> expected{{QStringLiteral("a"), QStringLiteral("1")},
                                           {QStringLiteral("B"), QStringLiteral("2")}};
    EXPECT_EQ(found, expected); // C is another section's, D a later duplicate section's
}

TEST_F(ProfileFileTest, ABatchGivesEverySpellingOfANameWhatASingleReadGives)
{
    // Two spellings of one key used to split the matches: the first took "FonT=A" and the
    // second went on to a later line, or to nothing.
    writeBytes(path(), "[General]\r\nFonT=A\r\nfont=B\r\n");
    const ProfileSnapshot snapshot(path());
    // All three match the first line, FonT=A, so font=B is not reached.
    const QStringList keys{QStringLiteral("FonT"), QStringLiteral("Font"), QStringLiteral("FONT")};
    const QHash<QString, QString> found = snapshot.read(QStringLiteral("General"), keys, 255);
    for (const QString& key : keys) {
        // The hash compares its keys exactly, so the batch has to hold an entry under each
        // spelling asked for.
        EXPECT_EQ(found.value(key), QStringLiteral("A")) << key.toStdString();
        EXPECT_EQ(ProfileFile(path()).read(QStringLiteral("General"), key, {}, 255), QStringLiteral("A"))
            << key.toStdString();
    }
}

// One write to one file. The whole file is compared afterwards, so a change to any other line
// fails the row.
struct WriteCase
{
    const char* name;
    QByteArray before; // empty: no file
    const char* section;
    const char* key;
    const char* value;
    QByteArray after;
};

TEST_F(ProfileFileTest, WritesChangeOnlyWhatTheyMust)
{
    // A replaced value takes everything after the equals sign, trailing blanks included, while the
    // key's spelling and the blanks before the sign stay. A line that ends in a bare LF keeps it.
    // A new key goes right after the section's last entry, ahead of the blank line before the next
    // section. Where the last line has no end, it gets one before a new section is added.
    const WriteCase cases[] = {
        {"creates a missing file", QByteArray(), "General", "Font", "Arial", "[General]\r\nFont=Arial\r\n"},
        {"replaces a value in place and keeps everything else",
         "; my notes\r\n[Interface]\nlanguage=/x/rus.lng\r\n[general]\r\n  font = Old  \r\nOther=1\r\n",
         "General",
         "Font",
         "New",
         "; my notes\r\n[Interface]\nlanguage=/x/rus.lng\r\n[general]\r\n  font =New\r\nOther=1\r\n"},
        {"adds a key after the section's last entry",
         "[General]\r\nFont=A\r\n\r\n[FontColor]\r\nForeColor=0\r\n",
         "general",
         "FontSize",
         "14",
         "[General]\r\nFont=A\r\nFontSize=14\r\n\r\n[FontColor]\r\nForeColor=0\r\n"},
        {"adds a missing section at the end",
         "[General]\r\nFont=A",
         "Interface",
         "language",
         "/p/eng.lng",
         "[General]\r\nFont=A\r\n[Interface]\r\nlanguage=/p/eng.lng\r\n"},
        {"writes into the first of two sections",
         "[g]\r\nA=1\r\n[G]\r\nB=2\r\n",
         "G",
         "B",
         "3",
         "[g]\r\nA=1\r\nB=3\r\n[G]\r\nB=2\r\n"},
        {"changes the first of two equal keys, the one reads find",
         "[General]\r\nFont=A\r\nfont=B\r\n",
         "General",
         "Font",
         "C",
         "[General]\r\nFont=C\r\nfont=B\r\n"},
        {"leaves Windows-1251 lines as they are",
         "[general]\r\nlang=\xD0\xF3\xF1\xF1\xEA\xE8\xE9\r\n",
         "general",
         "Authors",
         "Команда",
         "[general]\r\nlang=\xD0\xF3\xF1\xF1\xEA\xE8\xE9\r\nAuthors=Команда\r\n"},
    };
    for (const WriteCase& c : cases) {
        QFile::remove(path());
        if (!c.before.isEmpty())
            writeBytes(path(), c.before);
        EXPECT_TRUE(
            ProfileFile(path()).write(QLatin1String(c.section), QLatin1String(c.key), QString::fromUtf8(c.value)))
            << c.name;
        EXPECT_EQ(readBytes(path()), c.after) << c.name;
        // Reads look in the first matching section alone, so had B=3 gone into the second one,
        // this would find nothing.
        EXPECT_EQ(ProfileFile(path()).read(QLatin1String(c.section), QLatin1String(c.key), {}, 255),
                  QString::fromUtf8(c.value))
            << c.name << " (read back)";
    }
}

TEST(Windows1251, EveryHighByteIsTheCodePagesOwnCharacter)
{
    // The table was made once with iconv; modules from older Windows machines rely on it.
    QFile table(QStringLiteral(RUBAI_TEST_DATA_DIR "/windows-1251.txt"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly | QIODevice::Text));
    int checked = 0;
    while (!table.atEnd()) {
        const QByteArray line = table.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // The byte comes first and its character's code second, both in hexadecimal with one blank
        // between them.
        const QList<QByteArray> fields = line.split(' ');
        const auto byte = static_cast<char>(fields[0].toInt(nullptr, 16));
        const auto expected = static_cast<char16_t>(fields[1].toInt(nullptr, 16));
        EXPECT_EQ(decodeWindows1251(QByteArray(1, byte)), QString(QChar(expected))) << fields[0].constData();
        ++checked;
    }
    // The high half of the code page, 0x80 to 0xFF, has 128 bytes. The count makes an empty or
    // shortened table fail instead of passing with nothing checked.
    EXPECT_EQ(checked, 128);
}

TEST(SettingsFile, ColoursAndSizesAsTheFileHoldsThem)
{
    // The largest colour is 0xFFFFFF, which is 16777215. One more, a negative number, a word or an
    // empty text gives no colour, which is not the same as 0, black.
    const struct
    {
        const char* text;
        std::optional<quint32> colour;
    } colours[] = {
        {"0", 0u},
        {"255", 255u},
        {"16777215", 0xFFFFFFu}, // white is a colour
        {"16777216", std::nullopt},
        {"-1", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : colours)
        EXPECT_EQ(settingsColor(QLatin1String(c.text)), c.colour) << c.text;
}

TEST(SettingsFile, TheSavedLookIsTakenInOrderUpToAValueThePagesRefuse)
{
    const ReaderLook designed = designedLook();
    // Builds on the designed look, so that fields the settings do not hold, such as bold, must
    // come through unchanged. At a start one face serves both the pages and the translator names.
    const auto look = [&designed](const char* face, double size, double translatorSize, RgbColor color) {
        ReaderLook expected = designed;
        expected.face = expected.translatorFace = QLatin1String(face);
        expected.size = size;
        expected.translatorSize = translatorSize;
        expected.color = color;
        return expected;
    };
    // The values are taken in the order face, size, colour, and the first refused one ends it with
    // the earlier ones kept. A size of 2 is set for the pages, but the names are two points
    // smaller and 2 - 2 = 0 is no size, so they stay at 12 and the colour is not reached.
    const struct
    {
        const char* face;
        const char* size;
        const char* color;
        ReaderLook expected;
        bool complete;
    } cases[] = {
        {"DejaVu Serif", "16", "255", look("DejaVu Serif", 16, 14, 255), true},
        {"", "14", "0", look("", 14, 12, 0), true},                                // an empty face is taken as it is
        {"DejaVu Serif", "abc", "255", look("DejaVu Serif", 14.25, 12, 0), false}, // the face stays
        {"DejaVu Serif", "2", "255", look("DejaVu Serif", 2, 12, 0), false},       // no size left for the names
        {"DejaVu Serif", "16", "-1", look("DejaVu Serif", 16, 14, 0), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " " + c.color);
        const LookAtStart taken =
            lookFromSettings(designed, QLatin1String(c.face), QLatin1String(c.size), QLatin1String(c.color));
        EXPECT_EQ(taken.look, c.expected);
        EXPECT_EQ(taken.complete, c.complete);
    }
    EXPECT_TRUE(designed.bold);

    QTemporaryDir folder; // no file: the defaults
    // With no file the defaults count as a complete look, with size 14 and not the designed 14.25.
    const LookAtStart fresh = SettingsFile(ReaderFolders::portable(folder.path(), folder.path())).readLook();
    EXPECT_EQ(fresh.look, look("PresentScript", 14, 12, 0));
    EXPECT_TRUE(fresh.complete);
}

TEST_F(ProfileFileTest, WrittenTextReadsBackNextToOldEncodedLines)
{
    // The bytes of lang are not valid UTF-8, while the line written next is. Both must read back
    // right from one file, so the encoding cannot be settled once for the file as a whole.
    writeBytes(path(), "[general]\r\nlang=\xD0\xF3\xF1\xF1\xEA\xE8\xE9\r\nAuthors=x\r\n");
    const ProfileFile file(path());
    file.write(QStringLiteral("general"), QStringLiteral("Authors"), QStringLiteral("Тарас Ёлкин"));
    EXPECT_EQ(file.read(QStringLiteral("general"), QStringLiteral("lang"), {}, 255), QStringLiteral("Русский"));
    EXPECT_EQ(file.read(QStringLiteral("general"), QStringLiteral("Authors"), {}, 255), QStringLiteral("Тарас Ёлкин"));
}

TEST_F(ProfileFileTest, WriteToAnUnwritableFolderReportsFailure)
{
    // The write does not create missing folders; it returns false.
    EXPECT_FALSE(ProfileFile(folder.filePath(QStringLiteral("no/such/folder/x.ini")))
                     .write(QStringLiteral("g"), QStringLiteral("k"), QStringLiteral("v")));
}

// The settings are replaced whole or not at all: a writable file in a folder that takes no new
// file is left as it was, and the write says it failed.
TEST_F(ProfileFileTest, AWritableFileInAFolderThatIsNotIsLeftAsItWas)
{
    writeBytes(path(), "[g]\r\nk=old\r\n");
    // Takes away the right to add, rename or remove files in the folder, while the file's own
    // permissions still allow writing.
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Gives the right back on each way out, the skip included, so that the temporary folder can be
    // removed afterwards.
    const auto unlock = qScopeGuard([this] {
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    // Root may write anywhere whatever the permission bits say, so under root the test proves
    // nothing unless that right is set aside.
    const test::RootObeysPermissions rights;
    if (!rights.holds())
        GTEST_SKIP() << "root could not set aside its right to write anywhere";
    EXPECT_FALSE(ProfileFile(path()).write(QStringLiteral("g"), QStringLiteral("k"), QStringLiteral("new")));
    EXPECT_EQ(readBytes(path()), "[g]\r\nk=old\r\n");
    // Hidden files are listed too, so a temporary file left by the failed write would show.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("profile.ini")});
}

TEST(SettingsFile, FontSaveOnAFreshFolderLaysOutTheFileInWriteOrder)
{
    QTemporaryDir folder;
    const SettingsFile settings(ReaderFolders::portable(folder.path(), folder.path()));
    // Nothing has been saved yet, so these four reads give the defaults.
    EXPECT_EQ(settings.readFont(), QStringLiteral("PresentScript"));
    EXPECT_EQ(settings.readFontSize(), QStringLiteral("14"));
    EXPECT_EQ(settings.readForeColor(), QStringLiteral("0"));
    EXPECT_EQ(settings.readLanguage(), folder.path() + QStringLiteral("/language/eng.lng"));

    for (int save = 0; save < 2; ++save) { // saving twice leaves one line of each
        // The colour is written first and a missing section goes to the end of the file, so
        // [FontColor] stands before [General].
        settings.writeForeColor(QStringLiteral("255"));
        settings.writeFont(QStringLiteral("DejaVu Serif"));
        settings.writeFontSize(QStringLiteral("16"));
    }
    settings.writeLanguage(folder.path() + QStringLiteral("/language/rus.lng"));
    EXPECT_EQ(readBytes(settings.path()),
              "[FontColor]\r\nForeColor=255\r\n[General]\r\nFont=DejaVu Serif\r\nFontSize=16\r\n"
              "[Interface]\r\nlanguage=" +
                  folder.path().toUtf8() + "/language/rus.lng\r\n");
    EXPECT_EQ(settings.readFont(), QStringLiteral("DejaVu Serif")); // read as "general"
}

} // namespace
} // namespace rubai
