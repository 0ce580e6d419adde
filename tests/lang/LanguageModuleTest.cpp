// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/LanguageModule.h"
#include "support/TempFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rubai {
namespace {

using test::writeBytes;

// Each test gets its own temporary folder with a fresh default module in it, so files written by
// one test are not seen by another.
class LanguageModuleTest : public ::testing::Test
{
protected:
    // The texts land in [Language1], the last section written, so they are plain key lines, each
    // ending in \r\n. Calling it again with the same name replaces the file.
    QString module(const char* name, const QByteArray& texts)
    {
        const QString path = folder.filePath(QLatin1String(name));
        writeBytes(path, "[general]\r\nlang=Test\r\n[Language1]\r\n" + texts);
        return path;
    }
    // Must stay declared before defaultModule: members are initialised in this order, and that
    // initialiser already writes into the folder.
    QTemporaryDir folder;
    QString defaultModule = module("eng.lng", "L1=Save range\r\nL18=Language\r\nL25=Find\r\nL52=Number?\r\n");
};

TEST_F(LanguageModuleTest, TheProbeKeyChoosesTheModuleForTheWholeBatch)
{
    // L1 is present but empty, which counts as no answer to the probe, while L18 and L25 have
    // texts of their own.
    const QString noL1 = module("a.lng", "L1=\r\nL18=Язык\r\nL25=Найти\r\n");
    const LanguageBatch windows(noL1, defaultModule, QStringLiteral("L1"), {QStringLiteral("L25")});
    EXPECT_EQ(windows.modulePath(), defaultModule);
    // Not "Найти": once the probe fails, the module's other texts are passed over too, so a window
    // never mixes two languages.
    EXPECT_EQ(windows.text(QStringLiteral("L25")), QStringLiteral("Find"));
    // Another batch with another probe still uses the chosen module.
    const LanguageBatch menu(noL1, defaultModule, QStringLiteral("L18"), {QStringLiteral("L25")});
    EXPECT_EQ(menu.modulePath(), noL1);
    EXPECT_EQ(menu.text(QStringLiteral("L18")), QStringLiteral("Язык"));
}

TEST_F(LanguageModuleTest, AMissingKeyStaysEmptyWithoutFallingBack)
{
    // L1 answers the probe, so the batch stays with this module, and L25 comes back empty although
    // the default module has "Find".
    const QString partial = module("b.lng", "L1=Диапазон\r\n");
    const LanguageBatch batch(partial, defaultModule, QStringLiteral("L1"), {QStringLiteral("L25")});
    EXPECT_EQ(batch.text(QStringLiteral("L1")), QStringLiteral("Диапазон"));
    EXPECT_EQ(batch.text(QStringLiteral("L25")), QString());
}

TEST_F(LanguageModuleTest, MissingModulesGiveEmptyTexts)
{
    const QString nowhere = folder.filePath(QStringLiteral("none.lng"));
    // "Label2" names no module file, so the probe text is the default module's L1.
    EXPECT_EQ(ResolveModule(QStringLiteral("Label2"), defaultModule, QStringLiteral("L1")).probeText,
              QStringLiteral("Save range"));
    const LanguageBatch batch(nowhere, nowhere, QStringLiteral("L1"), {QStringLiteral("L25")});
    EXPECT_EQ(batch.text(QStringLiteral("L1")), QString());
    EXPECT_EQ(batch.text(QStringLiteral("L25")), QString());
}

TEST_F(LanguageModuleTest, EditsShowAtTheNextLookup)
{
    const QString path = module("c.lng", "L25=Old\r\n");
    EXPECT_EQ(LangText(path, QStringLiteral("l25")), QStringLiteral("Old"));
    // Same path, new bytes: a text kept from the first lookup would still say "Old" here.
    module("c.lng", "L25=\"New\"\r\n");
    EXPECT_EQ(LangText(path, QStringLiteral("L25")), QStringLiteral("New"));
}

TEST_F(LanguageModuleTest, QuotedEmptyTextsAreEmptyAndLongOnesAreCut)
{
    // 1100 letters are more than a lookup returns; the first 1023 are kept.
    const QString path = module("d.lng", "L2=\"\"\r\nL3=''\r\nL4=" + QByteArray(1100, 'x') + "\r\n");
    EXPECT_EQ(LangText(path, QStringLiteral("L2")), QString());
    EXPECT_EQ(LangText(path, QStringLiteral("L3")), QString());
    EXPECT_EQ(LangText(path, QStringLiteral("L4")), QString(1023, QLatin1Char('x')));
    // A batch reads the same texts as single lookups.
    const LanguageBatch batch(path, defaultModule, QStringLiteral("L2"), {QStringLiteral("L4")});
    EXPECT_EQ(batch.modulePath(), defaultModule); // an empty probe text sends the batch away
    // Probing with L4, which has a text, keeps the batch on this file, so its empty L2 and L3 can
    // be read.
    const LanguageBatch own(path, defaultModule, QStringLiteral("L4"), {QStringLiteral("L2"), QStringLiteral("L3")});
    EXPECT_EQ(own.text(QStringLiteral("L4")), QString(1023, QLatin1Char('x')));
    EXPECT_EQ(own.text(QStringLiteral("L2")), QString());
    EXPECT_EQ(own.text(QStringLiteral("L3")), QString());
}

TEST_F(LanguageModuleTest, IdentityTellsMissingKeysFromEmptyOnes)
{
    // Written directly, since module() would add a [general] section with a lang key.
    const QString bare = folder.filePath(QStringLiteral("bare.lng"));
    writeBytes(bare, "[Language1]\r\nL1=x\r\n");
    const ModuleIdentity missing = readModuleIdentity(bare);
    EXPECT_FALSE(missing.language);
    EXPECT_FALSE(missing.authors);

    const QString empty = folder.filePath(QStringLiteral("empty.lng"));
    writeBytes(empty, "[general]\r\nlang=\r\nAuthors=  Anna  \r\n");
    const ModuleIdentity given = readModuleIdentity(empty);
    // A missing key would compare unequal to an empty string, so this passes only if lang was
    // found.
    EXPECT_EQ(given.language, QString());
    EXPECT_EQ(given.authors, QStringLiteral("Anna"));
}

} // namespace
} // namespace rubai
