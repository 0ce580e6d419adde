// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's files as they turn up on real machines (garbage, empty, huge, from old
// Windows machines) and a desktop that lacks things: the book still opens, nothing the
// reader had is lost, and what cannot be done is said.
#include "app/StartupRules.h"
#include "lang/InterfaceTexts.h"
#include "menu/CommandTable.h"
#include "platform/ReaderFolders.h"
#include "support/BookFixture.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <functional>
#include <ostream>
#include <random>

namespace rubai {
namespace {

QByteArray garbage(qsizetype size, unsigned seed)
{
    std::mt19937 random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

// Text in the code page of old Russian Windows machines; '?' for what it cannot hold.
QByteArray toWindows1251(const QString& text)
{
    const std::pair<char16_t, uchar> others[] = {
        {u'Ё', 0xA8}, {u'ё', 0xB8}, {u'«', 0xAB}, {u'»', 0xBB}, {u'—', 0x97}, {u'–', 0x96}, {u'№', 0xB9}, {u'…', 0x85}};
    QByteArray bytes;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80)
            bytes += static_cast<char>(u);
        else if (u >= u'А' && u <= u'я')
            bytes += static_cast<char>(0xC0 + (u - u'А'));
        else {
            char byte = '?';
            for (const auto& [from, to] : others)
                if (u == from)
                    byte = static_cast<char>(to);
            bytes += byte;
        }
    }
    return bytes;
}

// Ten megabytes of lines that are no settings, no bookmarks and no captions.
QByteArray tenMegabytesOfJunkLines()
{
    QByteArray line = "junk " + QByteArray(90, 'x') + "\r\n";
    return line.repeated(10 * 1024 * 1024 / line.size());
}

class FaultRuns : public test::BookFixture
{
protected:
    void SetUp() override { test::installShippedModules(programFolder.path()); }
    void restart()
    {
        book.reset();
        startBook();
    }
    bool opensOnTheFirstSpread() const
    {
        return book && book->isVisible() && book->leftPageText() == *store.StoreText(1) &&
               book->rightPageText() == *store.StoreText(2);
    }
    QString modulePath(const char* name) const
    {
        return programPath(QStringLiteral("language/") + QLatin1String(name));
    }
    void chooseModule(const QString& path) const
    {
        test::writeBytes(settingsPath(), "[Interface]\r\nlanguage=" + path.toUtf8() + "\r\n");
    }
};

TEST_F(FaultRuns, ASettingsFileThatHoldsNoSettingsOpensTheBookAndKeepsEveryByte)
{
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"binary garbage", garbage(4096, 7)},
        {"empty", QByteArray()},
        {"10 MB of other lines", tenMegabytesOfJunkLines()},
        {"garbage values",
         "[general]\r\nFont=" + garbage(300, 8).replace('\n', ' ').replace('\r', ' ') +
             "\r\nFontSize=" + garbage(40, 9).replace('\n', ' ').replace('\r', ' ') + "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::writeBytes(settingsPath(), c.bytes);
        restart();
        EXPECT_TRUE(opensOnTheFirstSpread());
        // The font window saves the look it loads with; what was in the file stays in it.
        EXPECT_TRUE(test::readBytes(settingsPath()).startsWith(c.bytes.left(c.bytes.lastIndexOf('\n') + 1)));
    }
}

TEST_F(FaultRuns, ABookmarkFileThatHoldsNoBookmarksOpensTheListWithWhatItCanRead)
{
    const QString path = workingFolder.filePath(QStringLiteral("qelbmark.dat"));
    const struct
    {
        const char* name;
        QByteArray bytes;
        QStringList kept; // what must be in the list at least
    } cases[] = {
        {"binary garbage", garbage(4096, 11), {}},
        {"empty", QByteArray(), {}},
        {"10 MB around two bookmarks",
         "\" 5\"\r\n" + tenMegabytesOfJunkLines() + "\" 7\"\r\n",
         {QStringLiteral(" 5"), QStringLiteral(" 7")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::writeBytes(path, c.bytes);
        restart();
        menu("BMList");
        auto* list = dialogControl<QListWidget>("frmBMarks", "lstBMarks");
        ASSERT_NE(list, nullptr);
        QStringList shown;
        for (int row = 0; row < list->count(); ++row)
            shown.append(list->item(row)->text());
        for (const QString& entry : c.kept)
            EXPECT_TRUE(shown.contains(entry)) << entry.toStdString();
        EXPECT_TRUE(opensOnTheFirstSpread());
    }
}

TEST_F(FaultRuns, LanguageModulesFromAnywhereOpenTheBook)
{
    chooseModule(modulePath("rus.lng"));
    restart();
    const QString russianContents = caption("OGL");
    ASSERT_FALSE(russianContents.isEmpty());

    // The Russian module as an old Windows machine keeps it: Windows-1251, CR alone ending
    // each line.
    const QString unicode = QString::fromUtf8(test::readBytes(modulePath("rus.lng")));
    QByteArray oldWindows = toWindows1251(unicode);
    ASSERT_EQ(oldWindows.count('?'), unicode.count(QLatin1Char('?'))); // every letter has its byte
    oldWindows.replace("\r\n", "\r").replace('\n', '\r');
    test::writeBytes(modulePath("old.lng"), oldWindows);
    chooseModule(modulePath("old.lng"));
    restart();
    EXPECT_TRUE(opensOnTheFirstSpread());
    EXPECT_EQ(caption("OGL"), russianContents);
    // Its messages too, read from the same old bytes.
    EXPECT_EQ(language.texts().text(UiText::NothingToFind), QStringLiteral("Нечего искать!"));

    // Ten megabytes of other lines before or after the captions: the captions are found.
    const QByteArray russian = test::readBytes(modulePath("rus.lng"));
    const QByteArray junk = "[junk]\r\n" + tenMegabytesOfJunkLines();
    for (const QByteArray& huge : {junk + russian, russian + junk}) {
        test::writeBytes(modulePath("huge.lng"), huge);
        chooseModule(modulePath("huge.lng"));
        restart();
        EXPECT_TRUE(opensOnTheFirstSpread());
        EXPECT_EQ(caption("OGL"), russianContents);
    }

    // Garbage has no captions: the program's own texts stand.
    test::writeBytes(modulePath("garbage.lng"), garbage(64 * 1024, 12));
    chooseModule(modulePath("garbage.lng"));
    restart();
    EXPECT_TRUE(opensOnTheFirstSpread());
    EXPECT_EQ(caption("OGL"), QStringLiteral("Contents"));
}

TEST_F(FaultRuns, WithoutALanguageFolderTheBookOpensAndTheChooserSaysWhereModulesGo)
{
    QDir(programPath(QStringLiteral("language"))).removeRecursively();
    startBook();
    EXPECT_EQ(book->leftPageText(), *store.StoreText(1));
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_TRUE(platform.messages.back().text.contains(programPath(QStringLiteral("language"))));
    EXPECT_GE(platform.endRequests, 1);
}

// A help that cannot be shown is reported, naming the file: one that is missing, one that is
// no file; a help of garbage bytes is shown as text.
TEST_F(FaultRuns, AHelpFileThatCannotBeShownIsReported)
{
    test::installShippedModules(programFolder.path());
    startBook();
    const QString help = programPath(QStringLiteral("help-en.txt")); // the English module's
    const struct
    {
        const char* what;
        std::function<void()> make;
        const char* says; // the message's start; none: the help window opens
    } cases[] = {
        {"missing", [] {}, "The help file was not found:"},
        {"a folder", [&] { QDir().mkpath(help); }, "Could not open the help file:"},
        {"garbage",
         [&] {
             QDir(help).removeRecursively();
             test::writeBytes(help, QByteArray("\xff\x00#\x81", 4).repeated(5000));
         },
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        platform.messages.clear();
        book->commands().run(Operation::Help);
        if (c.says) {
            ASSERT_EQ(platform.messages.size(), 1u);
            EXPECT_TRUE(platform.messages[0].text.startsWith(QString::fromUtf8(c.says)))
                << platform.messages[0].text.toStdString();
            EXPECT_TRUE(platform.messages[0].text.contains(help));
        } else {
            EXPECT_TRUE(platform.messages.empty());
            QWidget* window = language.forms().existing(QStringLiteral("frmHelp"));
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(window->isVisible());
        }
    }
}

// A copy of the program on a disk that cannot be written (a read-only medium or share),
// started from its own folder: the reader's files go to the XDG folders and are kept there.
TEST_F(FaultRuns, AProgramOnAReadOnlyDiskKeepsTheReadersFilesInTheXdgFolders)
{
    const QString program = programPath(QStringLiteral("medium"));
    QDir().mkpath(program);
    test::SmallDisk medium(program);
    if (!medium.mount(QStringLiteral("4m")))
        GTEST_SKIP() << "a disk of the test's own needs root and the right to mount";
    test::installShippedModules(program);
    test::writeBytes(program + QStringLiteral("/qelbmark.dat"), "\" 5\"\r\n"); // the reader's, from before
    ASSERT_TRUE(medium.makeReadOnly());
    const QString home = workingFolder.path();
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toUtf8());
    const auto restoreHome = qScopeGuard([this] {
        book.reset(); // it may still write, so before the disk goes
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
    });
    context.folders = readerFoldersFor(program, program);
    installSupportFiles(context.folders);
    startBook();
    EXPECT_TRUE(opensOnTheFirstSpread());
    EXPECT_TRUE(QFile::exists(home + QStringLiteral("/data/tarvil-rubai/language/rus.lng")));

    platform.messages.clear();
    menu("Fonts");
    auto* apply = dialogControl<QPushButton>("font1", "cmdFontApply");
    ASSERT_NE(apply, nullptr);
    apply->setEnabled(true);
    click(apply);
    key(Qt::Key_Right);
    menu("BMSet");
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(test::readBytes(home + QStringLiteral("/config/tarvil-rubai/qel2.ini")).contains("FontSize="));
    // The bookmarks read from the medium are kept with the one added.
    EXPECT_EQ(test::readBytes(home + QStringLiteral("/data/tarvil-rubai/qelbmark.dat")), "\" 5\"\r\n\" 3\"\r\n");
}

// The disk under the reader's files stops taking writes while the book is open: it fills
// up, or it turns read-only (a working folder on a disk mounted read-only).
enum class Refusal { Full, ReadOnly };
const char* refusalName(Refusal refusal) { return refusal == Refusal::Full ? "Full" : "ReadOnly"; }
void PrintTo(Refusal refusal, std::ostream* out) { *out << refusalName(refusal); }

class RefusingDisk : public FaultRuns, public ::testing::WithParamInterface<Refusal>
{
protected:
    void SetUp() override
    {
        FaultRuns::SetUp();
        QDir().mkpath(folder);
        if (!disk.mount())
            GTEST_SKIP() << "a disk of the test's own needs root and the right to mount";
    }
    void refuse() const
    {
        if (GetParam() == Refusal::Full)
            disk.fill();
        else
            ASSERT_TRUE(disk.makeReadOnly());
    }
    // Unmounted before the book, which is the fixture's, goes.
    const QString folder = programPath(QStringLiteral("disk"));
    test::SmallDisk disk{folder};
};

INSTANTIATE_TEST_SUITE_P(FullOrReadOnly, RefusingDisk, ::testing::Values(Refusal::Full, Refusal::ReadOnly),
                         [](const auto& info) { return refusalName(info.param); });

TEST_P(RefusingDisk, SettingsAndBookmarksThatCannotBeWrittenKeepThePreviousFilesWholeAndSaySo)
{
    context.folders.settings = folder;
    context.folders.bookmarks = folder;
    const QByteArray settings =
        "[General]\r\nFont=PresentScript\r\nFontSize=14\r\n[Interface]\r\nlanguage=" + modulePath("rus.lng").toUtf8() +
        "\r\n" + QByteArray(2000, ';') + "\r\n";
    const QByteArray bookmarks = "\" 5\"\r\n\" 7\"\r\n" + QByteArray(2000, ' ') + "\r\n";
    test::writeBytes(folder + QStringLiteral("/qel2.ini"), settings);
    test::writeBytes(folder + QStringLiteral("/qelbmark.dat"), bookmarks);
    startBook();
    refuse();
    platform.messages.clear();
    const QByteArray settingsBefore = test::readBytes(folder + QStringLiteral("/qel2.ini"));
    ASSERT_TRUE(settingsBefore.startsWith(settings));

    // The font window's Apply: the look changes, the file does not, and the reader is told.
    menu("Fonts");
    auto* apply = dialogControl<QPushButton>("font1", "cmdFontApply");
    ASSERT_NE(apply, nullptr);
    apply->setEnabled(true);
    click(apply);
    EXPECT_EQ(test::readBytes(folder + QStringLiteral("/qel2.ini")), settingsBefore);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].text.contains(folder + QStringLiteral("/qel2.ini")));

    // A bookmark added: the list keeps it, the file keeps the old ones.
    platform.messages.clear();
    key(Qt::Key_Right);
    menu("BMSet");
    EXPECT_EQ(test::readBytes(folder + QStringLiteral("/qelbmark.dat")), bookmarks);
    EXPECT_EQ(platform.messages.size(), 1u);
    auto* list = dialogControl<QListWidget>("frmBMarks", "lstBMarks");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 3);
}

} // namespace
} // namespace rubai
