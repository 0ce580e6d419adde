// SPDX-License-Identifier: GPL-3.0-or-later
// The messages, tips and fixed labels of a module, the shipped modules that carry them, and
// the module a first start takes from the desktop.
#include "lang/InterfaceTexts.h"
#include "lang/LanguageAtStart.h"
#include "lang/LanguageModule.h"
#include "platform/ReaderFolders.h"
#include "profile/ProfileFile.h"
#include "profile/SettingsFile.h"
#include "support/TempFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace rubai {
namespace {

using test::writeBytes;

const QString kShipped = QStringLiteral(RUBAI_SHIPPED_MODULES_DIR);
const QStringList kShippedModules{QStringLiteral("rus.lng"),
                                  QStringLiteral("eng.lng"),
                                  QStringLiteral("de.lng"),
                                  QStringLiteral("fr.lng"),
                                  QStringLiteral("5.lng"),
                                  QStringLiteral("tl.lng")};

// "section/key" for every key a module file holds, in lower case as the profile rules match.
QSet<QString> keysOf(const QString& path)
{
    QSet<QString> keys;
    QString section;
    for (const QString& line : QString::fromUtf8(test::readBytes(path)).split(QStringLiteral("\r\n"))) {
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            section = line.mid(1, line.size() - 2).toLower();
        else if (line.contains(QLatin1Char('=')))
            keys.insert(section + QLatin1Char('/') + line.section(QLatin1Char('='), 0, 0).trimmed().toLower());
    }
    return keys;
}

// Every key the program reads from a module.
QSet<QString> keysAskedFor()
{
    QSet<QString> keys{QStringLiteral("general/lang"),
                       QStringLiteral("general/authors"),
                       QStringLiteral("general/locale"),
                       QStringLiteral("general/help")};
    for (int n = 1; n <= 57; ++n)
        keys.insert(QStringLiteral("language1/l%1").arg(n));
    for (const QString& key : InterfaceTexts::keyNames())
        keys.insert(InterfaceTexts::sectionName().toLower() + QLatin1Char('/') + key.toLower());
    return keys;
}

TEST(ShippedModules, EachHoldsExactlyTheKeysTheProgramAsksFor)
{
    const QSet<QString> asked = keysAskedFor();
    for (const QString& module : kShippedModules) {
        const QSet<QString> held = keysOf(kShipped + QLatin1Char('/') + module);
        // A key one module lacks that another has, or that the program asks for, shows here;
        // so does a key nobody asks for (a misspelt name). The Russian module leaves the texts
        // the edition carries to the edition, which says them in Russian.
        QSet<QString> wanted = asked;
        if (module == QStringLiteral("rus.lng"))
            for (int id = 0; id < kUiTextCount; ++id)
                if (InterfaceTexts::isEditionText(static_cast<UiText>(id)))
                    wanted.remove(InterfaceTexts::sectionName().toLower() + QLatin1Char('/') +
                                  InterfaceTexts::keyName(static_cast<UiText>(id)).toLower());
        EXPECT_EQ(QStringList(QSet<QString>(wanted).subtract(held).values()), QStringList()) << module.toStdString();
        EXPECT_EQ(QStringList(QSet<QString>(held).subtract(wanted).values()), QStringList()) << module.toStdString();
    }
}

TEST(ShippedModules, TheTransliteratedModuleIsWrittenInLatinLetters)
{
    const ProfileSnapshot module(kShipped + QStringLiteral("/tl.lng"));
    const InterfaceTexts texts(module);
    QStringList all;
    for (int n = 1; n <= 57; ++n)
        all << module.read(QStringLiteral("Language1"), QStringLiteral("L%1").arg(n), QString(), 1024);
    for (int id = 0; id < kUiTextCount; ++id)
        all << texts.text(static_cast<UiText>(id));
    for (QString text : all) {
        text.remove(QStringLiteral("Tarvil Рубаи")); // the product's name
        for (const QChar c : text)
            EXPECT_NE(c.script(), QChar::Script_Cyrillic) << text.toStdString();
    }
}

TEST(ShippedModules, TheRussianModuleKeepsTheProgramsOwnRussianTexts)
{
    // Where the program spoke Russian, the Russian module says the same; it differs only
    // where the program spoke English or named the file types in English.
    const InterfaceTexts russian(ProfileSnapshot(kShipped + QStringLiteral("/rus.lng")));
    const QSet<UiText> wasEnglish{UiText::RangeFilesFilter,
                                  UiText::PageSentToPrinter,
                                  UiText::AlreadyRunningTitle,
                                  UiText::AlreadyRunning,
                                  UiText::NothingToFind,
                                  UiText::CopyTip,
                                  UiText::StyleRegular,
                                  UiText::StyleItalic,
                                  UiText::StyleBold,
                                  UiText::StyleBoldItalic,
                                  UiText::RecordTooLong};
    for (int n = 0; n < kUiTextCount; ++n) {
        const auto id = static_cast<UiText>(n);
        if (wasEnglish.contains(id))
            EXPECT_NE(russian.text(id), InterfaceTexts::ownText(id)) << InterfaceTexts::keyName(id).toStdString();
        else
            EXPECT_EQ(russian.text(id), InterfaceTexts::ownText(id)) << InterfaceTexts::keyName(id).toStdString();
    }
}

TEST(ShippedModules, EachNamesAHelpOfItsOwnThatIsShipped)
{
    QSet<QString> helps;
    for (const QString& module : kShippedModules) {
        const InterfaceTexts texts(ProfileSnapshot(kShipped + QLatin1Char('/') + module));
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral(RUBAI_SHIPPED_HELP_DIR) + QLatin1Char('/') + texts.helpFileName()))
            << module.toStdString() << ": " << texts.helpFileName().toStdString();
        helps.insert(texts.helpFileName());
    }
    EXPECT_EQ(helps.size(), kShippedModules.size());
    EXPECT_TRUE(helps.contains(QStringLiteral("vorn.txt")));
}

class InterfaceTextsTest : public ::testing::Test
{
protected:
    QString module(const char* name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(QLatin1String(name));
        writeBytes(path, bytes);
        return path;
    }
    QTemporaryDir folder;
};

TEST_F(InterfaceTextsTest, AModuleSaysWhatItHasAndTheProgramSaysTheRest)
{
    const InterfaceTexts texts(ProfileSnapshot(
        module("a.lng",
               "[Language1]\r\nL1=x\r\n[texts]\r\nnothingtofind=  \"Nichts zu suchen!\"  \r\nExitTip=\r\n"
               "SaveFailed=Nicht gespeichert:\\n%1\\n\\n%2\r\nSaveFailed=second\r\n")));
    // Key names in any case, quotes and blanks dropped, the first of two keys.
    EXPECT_EQ(texts.text(UiText::NothingToFind), QStringLiteral("Nichts zu suchen!"));
    // \n is a line break, as the messages have it.
    EXPECT_EQ(texts.text(UiText::SaveFailed), QStringLiteral("Nicht gespeichert:\r\n%1\r\n\r\n%2"));
    // An empty or missing text is the program's own, exactly as it was before modules said it.
    EXPECT_EQ(texts.text(UiText::ExitTip), QStringLiteral("Выход"));
    EXPECT_EQ(texts.text(UiText::PageSentToPrinter), QStringLiteral("Page sent to printer."));
    EXPECT_EQ(texts.text(UiText::ReplaceQuestion), QStringLiteral("Файл\r\n%1\r\nуже существует. Заменить его?"));
    // A module of before, with no section of these texts, changes nothing.
    const InterfaceTexts old(ProfileSnapshot(module("old.lng", "[Language1]\r\nL1=x\r\n")));
    for (int n = 0; n < kUiTextCount; ++n)
        EXPECT_EQ(old.text(static_cast<UiText>(n)), InterfaceTexts::ownText(static_cast<UiText>(n)));
}

TEST_F(InterfaceTextsTest, TheEditionsTextsAndTheHelpAreTheModulesWhereItSaysThem)
{
    const InterfaceTexts texts(ProfileSnapshot(
        module("b.lng", "[general]\r\nhelp= hilfe.txt \r\n[Texts]\r\nNextCaption=Weiter\r\nAboutPoet=\r\n")));
    EXPECT_EQ(texts.text(UiText::NextCaption, QStringLiteral("Следующее")), QStringLiteral("Weiter"));
    // Missing or empty: the edition's own text, whatever it is.
    EXPECT_EQ(texts.text(UiText::PreviousCaption, QStringLiteral("Назад")), QStringLiteral("Назад"));
    EXPECT_EQ(texts.text(UiText::AboutPoet, QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(texts.helpFileName(), QStringLiteral("hilfe.txt"));
    EXPECT_EQ(InterfaceTexts().helpFileName(), QString());
}

TEST_F(InterfaceTextsTest, TheTextsComeFromTheModuleTheWindowsCaptionsComeFrom)
{
    const QString english = module("eng.lng", "[Language1]\r\nL1=Save\r\n[Texts]\r\nNothingToFind=Nothing!\r\n");
    const QString withoutL1 = module("x.lng", "[Language1]\r\nL2=Book\r\n[Texts]\r\nNothingToFind=Rien !\r\n");
    const QString withL1 = module("y.lng", "[Language1]\r\nL1=Sauver\r\n[Texts]\r\nNothingToFind=Rien !\r\n");
    const auto said = [&](const QString& path) {
        return LanguageBatch(path, english, QStringLiteral("L1"), {}).texts().text(UiText::NothingToFind);
    };
    EXPECT_EQ(said(withoutL1), QStringLiteral("Nothing!"));
    EXPECT_EQ(said(withL1), QStringLiteral("Rien !"));
    EXPECT_EQ(textsOfModule(withoutL1, english).text(UiText::NothingToFind), QStringLiteral("Nothing!"));
    EXPECT_EQ(textsOfModule(withL1, english).text(UiText::NothingToFind), QStringLiteral("Rien !"));
}

class FirstStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir().mkpath(folders.languages);
        for (const QString& name : kShippedModules)
            ASSERT_TRUE(QFile::copy(kShipped + QLatin1Char('/') + name, folders.languages + QLatin1Char('/') + name));
    }
    QString chosen(const QStringList& desktop) const
    {
        return QFileInfo(desktopModule(folders.languages, DefaultModulePath(folders.languages), desktop)).fileName();
    }
    QTemporaryDir program;
    QTemporaryDir working;
    ReaderFolders folders = ReaderFolders::portable(program.path(), working.path());
};

TEST_F(FirstStart, TheDesktopsLanguageChoosesTheModule)
{
    const std::pair<QStringList, const char*> cases[] = {
        {{QStringLiteral("ru-RU"), QStringLiteral("ru")}, "rus.lng"},
        {{QStringLiteral("uk-UA")}, "5.lng"},
        {{QStringLiteral("de-AT"), QStringLiteral("en-US")}, "de.lng"},
        {{QStringLiteral("fr-CA")}, "fr.lng"},
        {{QStringLiteral("en-GB")}, "eng.lng"},
        // The first language the desktop lists that a module speaks wins.
        {{QStringLiteral("ja-JP"), QStringLiteral("uk"), QStringLiteral("ru")}, "5.lng"},
        {{QStringLiteral("ja-JP")}, "eng.lng"},
        {{QStringLiteral("C")}, "eng.lng"},
        {{}, "eng.lng"},
    };
    for (const auto& [desktop, module] : cases)
        EXPECT_EQ(chosen(desktop), QLatin1String(module)) << desktop.join(QLatin1Char(',')).toStdString();
}

TEST_F(FirstStart, TheChoiceIsRememberedOnceAndAReadersChoiceIsNeverReplaced)
{
    const SettingsFile settings(folders);
    EXPECT_EQ(moduleAtStart(folders, {QStringLiteral("de-DE")}), folders.languages + QStringLiteral("/de.lng"));
    EXPECT_FALSE(settings.remembersLanguage()); // looking is not remembering

    const QString german = folders.languages + QStringLiteral("/de.lng");
    EXPECT_EQ(rememberDesktopLanguage(folders, {QStringLiteral("de-DE")}), german);
    EXPECT_EQ(settings.readLanguage(), german);
    // The next start finds a language remembered, whatever the desktop says by then.
    EXPECT_EQ(rememberDesktopLanguage(folders, {QStringLiteral("fr-FR")}), german);
    EXPECT_EQ(moduleAtStart(folders, {QStringLiteral("fr-FR")}), german);

    // A remembered name, even an empty one, is the reader's.
    ASSERT_TRUE(settings.writeLanguage(QString()));
    EXPECT_EQ(rememberDesktopLanguage(folders, {QStringLiteral("fr-FR")}), QString());
}

} // namespace
} // namespace rubai
