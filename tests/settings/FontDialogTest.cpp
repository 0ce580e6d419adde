// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/LookSavedAtLoad.h"
#include "support/BookFixture.h"
#include "widgets/FontStyle.h"
#include "widgets/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace rubai {
namespace {

// Follows the look from the settings file to the pages at start, and from the font dialog to the
// pages and back into the file. The first fixture installs the language modules but leaves the
// book unstarted, so that a test can write the settings before it calls startBook. The dialog's
// fixture builds on it and adds a start with the dialog opened. A test that goes through several
// files destroys the book, rewrites the settings and starts again for each, because the saved look
// is read at start.
class SettingsAtStart : public test::BookFixture
{
protected:
    void SetUp() override { test::installShippedModules(programFolder.path()); }
    QFont paneFont(const char* name) const { return control<QLabel>(name)->font(); }
};

TEST_F(SettingsAtStart, AFirstStartLeavesASettingsFileBehind)
{
    startBook();
    EXPECT_EQ(paneFont("TxtLeft").family(), QStringLiteral("PresentScript"));
    EXPECT_EQ(paneFont("TxtRight").pointSizeF(), 14);
    EXPECT_EQ(paneFont("Lp").pointSizeF(), 12);
    EXPECT_EQ(language.languagePath(), programPath(QStringLiteral("language/eng.lng")));
    // The colour's section comes first because it is saved first and missing sections go to the
    // end. The language in use is not written.
    EXPECT_EQ(test::readBytes(settingsPath()),
              "[FontColor]\r\nForeColor=0\r\n[General]\r\nFont=PresentScript\r\nFontSize=14\r\n");
}

// The start writes the look back as the font dialog's load step does, the dialog no longer
// being built at start: whatever the file holds, the start leaves the bytes the dialog's first
// building then leaves too. A look that stops the start (and so its language pass) waits for
// the first pass, which the dialog's own load step runs.
TEST_F(SettingsAtStart, TheStartSavesTheLookAsTheFontDialogsLoadStepWould)
{
    // Each row compares the file at three moments: as given, after the start, and after the
    // dialog's load step. With 15 the start leaves an empty size, since the size box has no such
    // entry; 13,6 rounds to 14, which it has.
    const struct
    {
        const char* file;
        bool startWrites;  // the start changes the file
        bool dialogAgrees; // the dialog's load step then leaves it as it is
    } cases[] = {
        {"", true, true},                                                             // a first start
        {"[general]\r\nFontSize=16\r\n[FontColor]\r\nForeColor=255\r\n", true, true}, // a listed size
        {"[general]\r\nFontSize=15\r\n", true, true},                                 // not listed: none
        {"[general]\r\nFontSize=13,6\r\n", true, true},                               // listed once rounded
        {"[General]\r\nFont=DejaVu Serif\r\nFontSize=16\r\n", false, true},           // another face
        {"[general]\r\nFontSize=abc\r\n", false, false},                              // no pass at start
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The old book goes before its file does, so each row begins as a new run.
        book.reset();
        QFile::remove(settingsPath());
        if (*c.file)
            test::writeBytes(settingsPath(), c.file);
        startBook();
        const QByteArray afterStart = test::readBytes(settingsPath());
        EXPECT_EQ(afterStart != QByteArray(c.file), c.startWrites);
        // This opening builds the dialog and so runs its load step. For the size abc that step is
        // the first to save, and the bytes then differ.
        menu("Fonts");
        EXPECT_EQ(test::readBytes(settingsPath()) == afterStart, c.dialogAgrees);
        language.forms().existing(QStringLiteral("font1"))->close();
    }
}

TEST(LookSavedAtLoad, FollowsTheBoxesOfTheFontDialog)
{
    const QString own = textFaceName();
    // The saved size follows what was read where that is a number: 14.4 rounds to 14, and 12 stays
    // 12 although the pages show 14. The size abc falls back on the page size, 14.25, which rounds
    // to 14. A face other than the default one means no save.
    const struct
    {
        SavedLook read;
        double pageSize;
        std::optional<QString> savedSize; // nothing: no save at all
    } cases[] = {
        {{own, QStringLiteral("16"), QStringLiteral("255")}, 16, QStringLiteral("16")},
        {{own, QStringLiteral("15"), QStringLiteral("0")}, 15, QString()},
        {{own, QStringLiteral("14.4"), QStringLiteral("0")}, 14.4, QStringLiteral("14")},
        {{own, QStringLiteral("abc"), QStringLiteral("0")}, 14.25, QStringLiteral("14")},
        {{own, QStringLiteral("12"), QStringLiteral("0")}, 14, QStringLiteral("12")},
        {{QStringLiteral("DejaVu Serif"), QStringLiteral("16"), QStringLiteral("0")}, 16, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read.size.toStdString());
        const std::optional<SavedLook> saved = lookSavedAtLoad(c.read, c.pageSize);
        // Stops the test on a mismatch, so the expected size below is not dereferenced when it is
        // empty.
        ASSERT_EQ(saved.has_value(), c.savedSize.has_value());
        if (!saved)
            continue;
        EXPECT_EQ(saved->face, own);
        EXPECT_EQ(saved->size, *c.savedSize);
        EXPECT_EQ(saved->color, c.read.color);
    }
}

TEST_F(SettingsAtStart, SavedLookIsAppliedWhateverTheSectionCase)
{
    test::writeBytes(settingsPath(),
                     "[GENERAL]\r\nFont=DejaVu Serif\r\nFontSize=16\r\n"
                     "[fontcolor]\r\nForeColor=255\r\n");
    startBook();
    EXPECT_EQ(paneFont("TxtLeft").family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(paneFont("rp").family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(paneFont("TxtLeft").pointSizeF(), 16);
    EXPECT_EQ(paneFont("rp").pointSizeF(), 14);
    // The stored number holds red in its low byte, so 255 is pure red and not blue.
    EXPECT_EQ(control<QLabel>("TxtRight")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST_F(SettingsAtStart, ASizeThePagesCannotShowStopsTheLookAndTheLanguage)
{
    // Not a number, not finite, not above 0, or larger than a page can show.
    for (const char* size : {"abc", "nan", "inf", "-inf", "1e30", "100000", "49", "0", "-5"}) {
        SCOPED_TRACE(size);
        book.reset();
        test::writeBytes(settingsPath(),
                         "[general]\r\nFont=PresentScript\r\nFontSize=" + QByteArray(size) +
                             "\r\n[FontColor]\r\nForeColor=255\r\n");
        startBook();
        EXPECT_TRUE(book->isVisible());
        EXPECT_EQ(paneFont("TxtLeft").family(), QStringLiteral("PresentScript"));
        EXPECT_EQ(paneFont("TxtLeft").pointSizeF(), 14.25); // as designed
        // The file's colour is valid, but it comes after the size in the order of reading, so the
        // refused size keeps it from the pages.
        EXPECT_EQ(control<QLabel>("TxtLeft")->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        EXPECT_TRUE(language.languagePath().isEmpty()); // the run goes on with no module
        EXPECT_EQ(language.forms().existing(QStringLiteral("font1")), nullptr);

        // The font dialog opened later offers the size the pages show, and its load step
        // saves that (the saved face is the default one).
        menu("Fonts");
        EXPECT_TRUE(test::readBytes(settingsPath()).contains("FontSize=14\r\n"));
    }
}

TEST_F(SettingsAtStart, SizesWrittenTheLocalesWayOrThePlainWayAreBothRead)
{
    // The tests run on a Russian locale: the comma is its decimal point.
    for (const char* size : {"16,5", "16.5"}) {
        SCOPED_TRACE(size);
        book.reset();
        test::writeBytes(settingsPath(), "[general]\r\nFontSize=" + QByteArray(size) + "\r\n");
        startBook();
        EXPECT_EQ(paneFont("TxtLeft").pointSizeF(), 16.5);
        EXPECT_EQ(paneFont("Lp").pointSizeF(), 14.5);
    }
}

TEST_F(SettingsAtStart, EveryStartSavesTheLookWhileTheSavedFaceIsTheDefaultOne)
{
    // The first row lacks only the colour, so saving the same face and size leaves those lines
    // alone and adds a section with the default 0. The second lacks both size and colour, yet
    // neither is added, because its face is not the default one.
    const struct
    {
        const char* name;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"default face: the colour is added",
         "[general]\r\nFont=PresentScript\r\nFontSize=16\r\n",
         "[general]\r\nFont=PresentScript\r\nFontSize=16\r\n[FontColor]\r\nForeColor=0\r\n"},
        {"another face: nothing is written",
         "[general]\r\nFont=DejaVu Serif\r\n",
         "[general]\r\nFont=DejaVu Serif\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        book.reset();
        test::writeBytes(settingsPath(), c.before);
        startBook();
        EXPECT_EQ(test::readBytes(settingsPath()), c.after);
    }
}

TEST_F(SettingsAtStart, ALongLanguagePathIsCutTo254Characters)
{
    // With the slash this makes 300 characters, of which the first 254 are kept.
    const QByteArray longPath = "/" + QByteArray(299, 'x');
    test::writeBytes(settingsPath(), "[Interface]\r\nlanguage=" + longPath + "\r\n");
    startBook();
    EXPECT_EQ(language.languagePath(), QString::fromUtf8(longPath.left(254)));
}

// Adds the opened dialog and its controls. Opening is a call of its own and not part of SetUp, so
// a test can change the language before the dialog is built.
class FontDialogTest : public SettingsAtStart
{
protected:
    void open()
    {
        startBook();
        menu("Fonts");
    }
    // Index 0 is the face, 1 the style and 2 the size, so the style box is looked up as
    // cmbFont(1). The temporary byte array lives until the lookup returns, and its pointer is good
    // for that long.
    QComboBox* box(int index) const
    {
        return dialogControl<QComboBox>("font1", QStringLiteral("cmbFont(%1)").arg(index).toLatin1().constData());
    }
    QPushButton* button(const char* name) const { return dialogControl<QPushButton>("font1", name); }
    QLineEdit* sample() const { return dialogControl<QLineEdit>("font1", "txtPreview"); }
    // Selects an entry by its exact text, case included. For a text not in the box findText gives
    // -1, which would clear the selection instead of failing here.
    void choose(int index, const char* entry) const
    {
        box(index)->setCurrentIndex(box(index)->findText(QLatin1String(entry)));
    }
};

TEST_F(FontDialogTest, OpensShowingTheLookOfThePages)
{
    open();
    EXPECT_EQ(platform.modalShows, 1);
    EXPECT_EQ(box(0)->currentText(), QStringLiteral("PresentScript"));
    EXPECT_EQ(box(1)->currentText(), QStringLiteral("Bold"));
    EXPECT_EQ(box(2)->currentText(), QStringLiteral("14"));
    EXPECT_EQ(sample()->text(), QStringLiteral("Tarvil"));
    EXPECT_FALSE(button("cmdFontApply")->isEnabled());
}

// The width the closed box gives its chosen entry, frame and arrow left out.
int entryRoom(QComboBox* box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.frame = true;
    return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
}

TEST_F(FontDialogTest, EveryLanguageShowsTheWholeStyleNameBesideTheFaceList)
{
    // The Russian "Полужирный" showed without its last letter in the style box, and
    // "Полужирный курсив" was cut in half. The dialog is built in Russian, then the language
    // changes under it.
    const auto useModule = [this](const char* module) {
        // The path only names the module and the texts change when it is applied, so the two calls
        // go in this order.
        language.setLanguagePath(programPath(QStringLiteral("language/") + QLatin1String(module)));
        language.ApplyLanguage();
    };
    startBook();
    useModule("rus.lng");
    menu("Fonts");
    // English comes last because the designed geometry is checked after the loop. This also shows
    // that a style box widened for a longer language goes back to its own size.
    for (const char* module : {"rus.lng", "de.lng", "fr.lng", "tl.lng", "eng.lng"}) {
        SCOPED_TRACE(module);
        useModule(module);
        box(1)->window()->show(); // shown, as the reader sees it
        QCoreApplication::processEvents();
        // Every entry is measured, not just the chosen one, since the reader may pick any of them.
        for (int entry = 0; entry < box(1)->count(); ++entry)
            EXPECT_LE(box(1)->fontMetrics().horizontalAdvance(box(1)->itemText(entry)), entryRoom(box(1)))
                << box(1)->itemText(entry).toStdString();
        EXPECT_LT(box(0)->geometry().right(), box(1)->geometry().left());
        EXPECT_LT(dialogControl<QLabel>("font1", "lblStyle")->x(), box(1)->x()); // heading over its box
        // The right edge stays at 3240 + 1455 = 4695 twips, so a wider style box grows to the left
        // and takes its room from the face list.
        EXPECT_EQ(box(1)->geometry().right(), twipsRect(3240, 240, 1455, 315).right());
        EXPECT_GE(box(0)->width(), twipsToPixels(1800)); // the face list keeps room for a name
    }
    // Back in English the boxes are as designed.
    EXPECT_EQ(box(0)->geometry(), twipsRect(240, 240, 2775, 315));
    EXPECT_EQ(box(1)->geometry(), twipsRect(3240, 240, 1455, 315));
}

TEST_F(FontDialogTest, TheFaceListNamesEachFamilyOnce)
{
    open();
    QStringList faces;
    for (int i = 0; i < box(0)->count(); ++i)
        faces << box(0)->itemText(i);
    EXPECT_EQ(faces.size(), QSet<QString>(faces.begin(), faces.end()).size());
    EXPECT_TRUE(faces.contains(QStringLiteral("C059"))); // installed by two foundries
    EXPECT_FALSE(faces.join(QLatin1Char('|')).contains(QLatin1Char('[')));
    EXPECT_TRUE(faces.contains(QStringLiteral("PresentScript")));
}

TEST(FontFamilies, FoundryTagsGoAndEachFamilyIsListedOnce)
{
    // A tag goes only when it stands last after a name, so Old [Style] Face and [Bracketed] keep
    // their brackets. C059 and c059 differ in case, and both stay.
    const QStringList listed{QStringLiteral("Z003 [urw]"),
                             QStringLiteral("C059 [UKWN]"),
                             QStringLiteral("c059"),
                             QStringLiteral("C059 [urw]"),
                             QStringLiteral("Z003 [UKWN]"),
                             QStringLiteral("Old [Style] Face"),
                             QStringLiteral("[Bracketed]")};
    // The order is not that of plain character codes, which would put [Bracketed] after Z003 and
    // c059 last.
    EXPECT_EQ(distinctFamilies(listed),
              (QStringList{QStringLiteral("[Bracketed]"),
                           QStringLiteral("C059"),
                           QStringLiteral("c059"),
                           QStringLiteral("Old [Style] Face"),
                           QStringLiteral("Z003")}));
}

TEST_F(FontDialogTest, ApplyStylesThePagesAndSavesFaceSizeAndColour)
{
    open();
    choose(1, "Italic");
    choose(2, "10");
    // One answer for each press of the colour button: first a cancel, then red.
    platform.colorAnswers = {std::nullopt, 0x0000FFu};
    click(button("color")); // cancelled: nothing changes
    click(button("color"));
    click(button("cmdFontApply"));

    for (const char* label : {"TxtLeft", "TxtRight", "Lp", "rp"}) {
        EXPECT_TRUE(paneFont(label).italic()) << label;
        EXPECT_FALSE(paneFont(label).bold()) << label;
        EXPECT_EQ(control<QLabel>(label)->palette().color(QPalette::WindowText), QColor(255, 0, 0)) << label;
    }
    EXPECT_EQ(paneFont("TxtLeft").pointSizeF(), 10);
    EXPECT_EQ(paneFont("Lp").pointSizeF(), 8);
    EXPECT_EQ(book->look().color, 0x0000FFu);
    EXPECT_FALSE(button("cmdFontApply")->isEnabled());
    // The italic style reaches the pages but not the file, which gets no entry for it.
    EXPECT_EQ(test::readBytes(settingsPath()),
              "[FontColor]\r\nForeColor=255\r\n[General]\r\nFont=PresentScript\r\nFontSize=10\r\n");
}

TEST_F(FontDialogTest, UnderlineAndStrikeThroughAreThePagesOnlyAndComeBackInTheDialog)
{
    open();
    dialogControl<QCheckBox>("font1", "chkUnderline")->setChecked(true);
    dialogControl<QCheckBox>("font1", "chkStrikethru")->setChecked(true);
    click(button("cmdFontApply"));
    for (const char* page : {"TxtLeft", "TxtRight"})
        EXPECT_TRUE(paneFont(page).underline() && paneFont(page).strikeOut()) << page;
    for (const char* name : {"Lp", "rp"})
        EXPECT_FALSE(paneFont(name).underline() || paneFont(name).strikeOut()) << name;

    // Opened again, the dialog starts from the look the book now has.
    click(button("Command1"));
    // The closed dialog must be gone before the next opening, or the checked boxes could be left
    // over from it instead of coming from the book's look.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    menu("Fonts");
    EXPECT_TRUE(dialogControl<QCheckBox>("font1", "chkUnderline")->isChecked());
    EXPECT_TRUE(sample()->font().strikeOut());
    EXPECT_FALSE(button("cmdFontApply")->isEnabled());
}

TEST_F(FontDialogTest, CancelledColourLeavesApplyAsItWas)
{
    open();
    click(button("color"));
    EXPECT_FALSE(button("cmdFontApply")->isEnabled());
    // Guards the index on the next line. No answer was queued, which counts as a cancel, and the
    // picker was offered the pages' present colour, black.
    ASSERT_EQ(platform.colorRequests.size(), 1u);
    EXPECT_EQ(platform.colorRequests[0], 0u);
}

// Applying differs from a start here: a face read from the settings file goes to the translator
// names too, while one applied from the dialog goes to the pages alone.
TEST_F(FontDialogTest, ANewFaceReachesThePagesButNotTheTranslatorNames)
{
    open();
    choose(0, "DejaVu Serif");
    click(button("cmdFontApply"));
    EXPECT_EQ(paneFont("TxtLeft").family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(paneFont("TxtRight").family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(paneFont("Lp").family(), QStringLiteral("PresentScript"));
}

TEST_F(FontDialogTest, BuiltInLookResetsTheSampleOnly)
{
    open();
    choose(0, "DejaVu Serif");
    choose(1, "Regular");
    choose(2, "18");
    dialogControl<QCheckBox>("font1", "chkUnderline")->setChecked(true);
    // The choices above were not applied, so the pages still have their first look and only the
    // sample has to come back. Its size returns to the 14 of a first start, not to the designed
    // 14.25.
    click(button("cmdFontOriginal"));
    const QFont shown = sample()->font();
    EXPECT_EQ(shown.family(), QStringLiteral("PresentScript"));
    EXPECT_TRUE(shown.bold());
    EXPECT_EQ(shown.pointSizeF(), 14);
    EXPECT_FALSE(shown.underline());
    EXPECT_TRUE(button("cmdFontApply")->isEnabled());
    EXPECT_EQ(paneFont("TxtLeft").family(), QStringLiteral("PresentScript"));
    EXPECT_EQ(paneFont("TxtLeft").pointSizeF(), 14);
}

} // namespace
} // namespace rubai
