// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/DivinationDialog.h"

#include "book/TranslatorTable.h"

#include "lang/InterfaceTexts.h"
#include "lang/LanguageModule.h"
#include "menu/CommandTable.h"
#include "profile/ProfileFile.h"
#include "speech/SoundCheck.h"
#include "speech/SpeechEngine.h"
#include "speech/SpeechService.h"
#include "support/BookFixture.h"
#include "support/TempFiles.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <optional>

namespace rubai {
namespace {

using End = ReadingOutcome::End;

class DivinationTest : public test::StartedBook
{
protected:
    DivinationDialog* dialog() const
    {
        return qobject_cast<DivinationDialog*>(language.forms().existing(QStringLiteral("Dialog1")));
    }
    // As the context menu's command 2100 opens it.
    DivinationDialog* open()
    {
        book->commands().run(Operation::Divination);
        DivinationDialog* shown = dialog();
        EXPECT_TRUE(shown && shown->isVisible());
        if (shown)
            QObject::connect(shown->findChild<SpeechService*>(QStringLiteral("DirectSS")),
                             &SpeechService::readingFinished,
                             shown,
                             [this](const ReadingOutcome& outcome) { outcomes.push_back(outcome); });
        return shown;
    }
    template <typename T> T* part(const char* name) const { return dialogControl<T>("Dialog1", name); }
    QString shownText() const { return part<QLabel>("Label1")->text(); }
    QString fileName() const { return part<QLineEdit>("txtFileName")->text(); }

    // Presses "Читать" and waits for the reading's end.
    ReadingOutcome read()
    {
        const std::size_t before = outcomes.size();
        click(part<QPushButton>("sp"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return outcomes.size() > before; }, 60000));
        return outcomes.size() > before ? outcomes.back() : ReadingOutcome{};
    }
    void record(const QString& name)
    {
        click(part<QRadioButton>("optRecord"));
        part<QLineEdit>("txtFileName")->setText(name);
    }
    // Opens the window, records two hundred rubai (long enough to be stopped midway) and
    // presses Read; returns that button.
    QPushButton* startLongRecording()
    {
        open();
        QString many;
        for (int rubai = 1; rubai <= 200; ++rubai)
            many += *store.StoreText(rubai);
        part<QLabel>("Label1")->setText(many);
        record(QStringLiteral("long.wav"));
        auto* button = part<QPushButton>("sp");
        click(button);
        return button;
    }
    QStringList filesMade() const { return QDir(workingFolder.path()).entryList(QDir::Files); }
    QString english(const char* key) const
    {
        return LangText(programPath(QStringLiteral("language/eng.lng")), QLatin1String(key));
    }
    void closeDialog()
    {
        click(part<QPushButton>("ext"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::vector<ReadingOutcome> outcomes;
};

TEST_F(DivinationTest, OpeningShowsADrawInTheModulesLanguageAndMovesThePlaceToIt)
{
    // Nothing is drawn before the window is first shown: the book stays at spread 1.
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(book->currentPage(), 1);
    EXPECT_EQ(book->leftPageText(), *store.StoreText(1));
    DivinationDialog* shown = open();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(platform.modalShows, 1);
    const int drawn = shown->drawnRubai();
    ASSERT_GE(drawn, 1);
    ASSERT_LE(drawn, 2632);
    EXPECT_EQ(shownText(), *store.StoreText(drawn));
    EXPECT_EQ(fileName(), QString::number(drawn) + QStringLiteral(".wav"));
    // Now the reader sees it.
    EXPECT_EQ(book->currentPage(), spreadHolding(drawn));
    EXPECT_EQ(shown->windowTitle(), english("L54"));
    EXPECT_EQ(part<QPushButton>("rand")->text(), english("L55"));
    EXPECT_EQ(part<QPushButton>("ext")->text(), english("L11"));
    EXPECT_EQ(part<QPushButton>("sp")->text(), english("L56"));
    EXPECT_EQ(part<QPushButton>("Command1")->text(), english("L57"));
    EXPECT_EQ(part<QPushButton>("Command1")->toolTip(), QStringLiteral("Copy to clipboard"));
    EXPECT_TRUE(part<QRadioButton>("optVoice")->isChecked());
    EXPECT_FALSE(part<QRadioButton>("optRecord")->isChecked());
}

TEST_F(DivinationTest, ShownItListsTheEnginesRussianFirstAndTheBarsTakeTheirRanges)
{
    open();
    auto* engines = part<QComboBox>("lstEngine");
    EXPECT_EQ(engines->count(), SpeechEngine::shared().voices().size());
    EXPECT_EQ(engines->currentIndex(), 0);
    EXPECT_EQ(engines->currentText(), QStringLiteral("Русский")); // named in its own language
    // espeak-ng's ranges, the bars at its ordinary voice.
    auto* pitch = part<QScrollBar>("hscPitch");
    auto* speed = part<QScrollBar>("hscSpeed");
    EXPECT_EQ(std::tuple(pitch->minimum(), pitch->maximum(), pitch->value()), std::tuple(0, 100, 50));
    EXPECT_EQ(std::tuple(speed->minimum(), speed->maximum(), speed->value()), std::tuple(80, 450, 175));

    // Another engine: the same ranges, and positions inside them stay.
    pitch->setValue(30);
    speed->setValue(300);
    engines->setCurrentIndex(5);
    EXPECT_EQ(std::tuple(pitch->minimum(), pitch->maximum(), pitch->value()), std::tuple(0, 100, 30));
    EXPECT_EQ(std::tuple(speed->minimum(), speed->maximum(), speed->value()), std::tuple(80, 450, 300));
}

TEST_F(DivinationTest, TheDrawMovesTheBooksPlaceWithoutRedrawingAndNextGoesOnFromThere)
{
    struct Case
    {
        int drawn;
        PageNumber currentPage;
        int leftAfterNext; // 1: Next did nothing, the book still shows its first spread
    };
    for (const Case& c : {Case{500, 499, 501}, Case{2632, 2631, 1}, Case{1, 1, 3}}) {
        SCOPED_TRACE(c.drawn);
        open()->showDrawnRubai(c.drawn);
        EXPECT_EQ(book->currentPage(), c.currentPage);
        EXPECT_EQ(shownText(), *store.StoreText(c.drawn));
        EXPECT_EQ(fileName(), QString::number(c.drawn) + QStringLiteral(".wav"));
        closeDialog();
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_EQ(book->leftPageText(), *store.StoreText(1)); // not redrawn
        click("LblNext");
        EXPECT_EQ(book->leftPageText(), *store.StoreText(c.leftAfterNext));
        if (c.leftAfterNext != 1) {
            EXPECT_EQ(book->rightPageText(), *store.StoreText(c.leftAfterNext + 1));
        }
        book->setCurrentPage(1);
        book->ShowSpread();
    }
}

TEST_F(DivinationTest, DrawingAgainOverwritesATypedNameAndMovesThePlace)
{
    open();
    for (int draw = 0; draw < 20; ++draw) {
        part<QLineEdit>("txtFileName")->setText(QStringLiteral("mine.wav"));
        click(part<QPushButton>("rand"));
        const int drawn = dialog()->drawnRubai();
        EXPECT_EQ(fileName(), QString::number(drawn) + QStringLiteral(".wav"));
        EXPECT_EQ(shownText(), *store.StoreText(drawn));
        EXPECT_EQ(book->currentPage(), spreadHolding(drawn));
    }
}

TEST_F(DivinationTest, CopyPutsExactlyTheShownTextOnTheClipboard)
{
    open()->showDrawnRubai(1957);
    click(part<QPushButton>("Command1"));
    EXPECT_EQ(platform.clipboard, shownText());
    EXPECT_EQ(platform.clipboard, *store.StoreText(1957));
    EXPECT_TRUE(platform.clipboard.contains(QStringLiteral("\r\n")));
}

TEST_F(DivinationTest, ANameWithSpacesAroundItRecordsToTheTrimmedName)
{
    open()->showDrawnRubai(17);
    record(QStringLiteral("  17.wav  "));
    const ReadingOutcome outcome = read();
    EXPECT_EQ(outcome.end, End::Recorded) << qPrintable(outcome.error);
    EXPECT_EQ(filesMade(), QStringList{QStringLiteral("17.wav")});
    test::expectWaveHeaderMatches(workingFolder.filePath(QStringLiteral("17.wav")), 22050);
    EXPECT_EQ(outcome.reading.text, *store.StoreText(17));
    // The reader typed a bare name: they are told which folder it went to.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              QStringLiteral("Recorded to the file:\r\n") +
                  QDir::toNativeSeparators(workingFolder.filePath(QStringLiteral("17.wav"))));
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Information);
}

// Without a sound device the reader is told so, once in the run, not at every reading.
TEST_F(DivinationTest, AnEmptyOrBlankNameSpeaksAloud)
{
    open();
    int silent = 0;
    for (const char* name : {"", "   "}) {
        SCOPED_TRACE('"' + std::string(name) + '"');
        record(QLatin1String(name));
        const ReadingOutcome outcome = read();
        EXPECT_TRUE(outcome.reading.file.isEmpty());
        EXPECT_TRUE(outcome.end == End::Spoken || outcome.end == End::NoSound) << int(outcome.end);
        silent += outcome.end == End::NoSound ? 1 : 0;
    }
    EXPECT_TRUE(filesMade().isEmpty());
    ASSERT_EQ(platform.messages.size(), silent > 0 ? 1u : 0u);
    if (silent > 0) {
        EXPECT_TRUE(platform.messages[0].text.startsWith(QStringLiteral("No sound device was found")));
    }
    EXPECT_EQ(part<QPushButton>("sp")->text(), english("L56"));
}

TEST_F(DivinationTest, TheDrawSaysItsNumberAndTranslator)
{
    open()->showDrawnRubai(17);
    const QString said = part<QLabel>("lblDrawn")->text();
    EXPECT_EQ(said, QStringLiteral("Rubai 17 — translated by ") + translator(translatorOfRubai(17)));
    dialog()->showDrawnRubai(2632);
    EXPECT_TRUE(part<QLabel>("lblDrawn")->text().contains(translator(translatorOfRubai(2632))));
    EXPECT_TRUE(part<QLabel>("lblDrawn")->text().startsWith(QStringLiteral("Rubai 2632 ")));
}

// While a reading runs, Read says Stop, and stops it; then it says Read again.
TEST_F(DivinationTest, StopEndsAReading)
{
    QPushButton* button = startLongRecording();
    EXPECT_EQ(button->text(), QStringLiteral("Stop"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return test::bytesBeingWritten(workingFolder.path()) > 100000; }, 30000));
    const std::size_t before = outcomes.size();
    click(button);
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcomes.size() > before; }, 30000));
    EXPECT_EQ(outcomes.back().end, End::Stopped);
    EXPECT_EQ(button->text(), english("L56"));
    EXPECT_TRUE(filesMade().isEmpty());
    EXPECT_TRUE(platform.messages.empty());
}

// A language switch while the reading runs leaves the button saying Stop, in the new language,
// and the reading's end gives it the new language's Read.
TEST_F(DivinationTest, StopFollowsALanguageSwitchDuringTheReading)
{
    QPushButton* button = startLongRecording();
    ASSERT_EQ(button->text(), QStringLiteral("Stop"));

    const QString german = programPath(QStringLiteral("language/de.lng"));
    language.setLanguagePath(german);
    language.ApplyLanguage();
    EXPECT_EQ(button->text(), InterfaceTexts(ProfileSnapshot(german)).text(UiText::StopReading));
    const std::size_t before = outcomes.size();
    click(button);
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcomes.size() > before; }, 30000));
    EXPECT_EQ(outcomes.back().end, End::Stopped);
    EXPECT_EQ(button->text(), LangText(german, QStringLiteral("L56")));
}

TEST_F(DivinationTest, TheArrowKeysMoveTheBars)
{
    open();
    for (const char* name : {"hscPitch", "hscSpeed"}) {
        SCOPED_TRACE(name);
        auto* bar = part<QScrollBar>(name);
        EXPECT_NE(bar->focusPolicy() & Qt::TabFocus, 0);
        const int start = bar->value();
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_Right);
        QTest::keyClick(bar, Qt::Key_Right);
        EXPECT_EQ(bar->value(), start + 2);
        QTest::keyClick(bar, Qt::Key_Left);
        EXPECT_EQ(bar->value(), start + 1);
    }
}

TEST_F(DivinationTest, SwitchingBackToSpeakingSpeaksAloud)
{
    open();
    record(QStringLiteral("once.wav"));
    EXPECT_EQ(read().end, End::Recorded);
    QFile::remove(workingFolder.filePath(QStringLiteral("once.wav")));
    click(part<QRadioButton>("optVoice"));
    const ReadingOutcome outcome = read();
    EXPECT_TRUE(outcome.reading.file.isEmpty());
    EXPECT_TRUE(filesMade().isEmpty());
}

// The book's page reading (what a screen reader hears after a turn) and the speech request
// once shared a type name in two headers: built without optimisation, the request was
// destroyed with the page reading's layout and Read crashed after any page turn.
TEST_F(DivinationTest, ReadingAloudAfterAPageTurnSpeaksTheDraw)
{
    click("LblNext");
    ASSERT_EQ(book->currentPage(), 3);
    open();
    const ReadingOutcome outcome = read();
    EXPECT_TRUE(outcome.end == End::Spoken || outcome.end == End::NoSound) << int(outcome.end);
    EXPECT_EQ(outcome.reading.text, shownText());
    EXPECT_TRUE(outcome.reading.file.isEmpty());
}

TEST_F(DivinationTest, ReadUsesTheFirstEngineUntouchedAndTheBarsAsTheyStand)
{
    open();
    record(QStringLiteral("first.wav"));
    ReadingOutcome outcome = read();
    EXPECT_EQ(outcome.reading.voice, SpeechEngine::shared().voices().constFirst().identifier);
    EXPECT_EQ(outcome.reading.rate, 175);
    EXPECT_EQ(outcome.reading.pitch, 50);

    part<QComboBox>("lstEngine")->setCurrentIndex(3);
    part<QScrollBar>("hscSpeed")->setValue(300);
    part<QScrollBar>("hscPitch")->setValue(20);
    outcome = read();
    EXPECT_EQ(outcome.reading.voice, SpeechEngine::shared().voices().at(3).identifier);
    EXPECT_EQ(outcome.reading.rate, 300);
    EXPECT_EQ(outcome.reading.pitch, 20);
}

TEST_F(DivinationTest, ARecordingThatCannotBeWrittenIsReported)
{
    open();
    record(QStringLiteral("no-such-folder/17.wav"));
    EXPECT_EQ(read().end, End::NotWritten);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].text.startsWith(QStringLiteral("Could not write the file\r\n") +
                                                     workingFolder.filePath(QStringLiteral("no-such-folder/17.wav"))))
        << qPrintable(platform.messages[0].text);
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_TRUE(filesMade().isEmpty());
}

TEST_F(DivinationTest, ClosedItIsGoneAndALanguagePassNeitherDrawsNorMovesThePlace)
{
    open();
    closeDialog();
    EXPECT_EQ(dialog(), nullptr);
    book->setCurrentPage(1001);
    language.ApplyLanguage();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(book->currentPage(), 1001);
    // Opened again, it draws anew, and the place goes there.
    open();
    const int drawn = dialog()->drawnRubai();
    EXPECT_EQ(shownText(), *store.StoreText(drawn));
    EXPECT_EQ(book->currentPage(), spreadHolding(drawn));
}

// A reader's trial: each opening of the search window made the closed divination window
// again, hidden, and its draw sent the next Next to a rubai nobody had seen.
TEST_F(DivinationTest, OtherWindowsOpenedAfterItLeaveNextGoingOnFromTheLastDrawSeen)
{
    open()->showDrawnRubai(500);
    closeDialog();
    for (int time = 0; time < 2; ++time) {
        book->commands().run(Operation::SearchModal);
        const QPointer<QWidget> search = language.forms().existing(QStringLiteral("frmFind"));
        ASSERT_TRUE(search && search->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(search.isNull()) << "Esc closes the search window and so deletes it";
    }
    EXPECT_EQ(dialog(), nullptr); // their passes do not build it again
    click("LblNext");
    EXPECT_EQ(book->currentPage(), 501);
    EXPECT_EQ(book->leftPageText(), *store.StoreText(501));
}

TEST_F(DivinationTest, TheBarsShowTheirValuesAndATroughClickMovesATenth)
{
    open();
    struct Case
    {
        const char* bar;
        int start;
        int pageStep;
    };
    for (const Case& c : {Case{"hscPitch", 50, 10}, Case{"hscSpeed", 175, 37}}) {
        SCOPED_TRACE(c.bar);
        auto* bar = part<QScrollBar>(c.bar);
        EXPECT_EQ(bar->toolTip(), QString::number(c.start));
        EXPECT_EQ(bar->pageStep(), c.pageStep);
        // Near the right end, past the handle.
        QTest::mouseClick(
            bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() - bar->height() - 4, bar->height() / 2));
        EXPECT_EQ(bar->value(), c.start + c.pageStep);
        EXPECT_EQ(bar->toolTip(), QString::number(c.start + c.pageStep));
    }
}

// At the bars' start positions a rubai is read at espeak-ng's ordinary pace, not its slowest.
TEST_F(DivinationTest, ARubaiRecordedUntouchedTakesAFewSeconds)
{
    open()->showDrawnRubai(1);
    record(QStringLiteral("1.wav"));
    const ReadingOutcome outcome = read();
    ASSERT_EQ(outcome.end, End::Recorded) << qPrintable(outcome.error);
    const QString path = workingFolder.filePath(QStringLiteral("1.wav"));
    EXPECT_GE(test::seconds(path), 3.0);
    EXPECT_LE(test::seconds(path), 8.0);
}

// A recording replaces a file of its name only when it is whole: cut short by closing the
// window, the earlier file stays as it was.
TEST_F(DivinationTest, ClosingTheWindowMidRecordingKeepsTheEarlierFile)
{
    const QString path = workingFolder.filePath(QStringLiteral("17.wav"));
    const QByteArray earlier("an earlier recording");
    test::writeBytes(path, earlier);
    open();
    // Long enough to be still running when the window closes.
    QString many;
    for (int rubai = 1; rubai <= 200; ++rubai)
        many += *store.StoreText(rubai);
    part<QLabel>("Label1")->setText(many);
    record(QStringLiteral("17.wav"));
    std::optional<ReadingOutcome> ended;
    const QObject listening;
    QObject::connect(
        &SpeechEngine::shared(), &SpeechEngine::finished, &listening, [&](quint64, const ReadingOutcome& outcome) {
            if (outcome.reading.file == path)
                ended = outcome;
        });
    click(part<QPushButton>("sp"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return test::bytesBeingWritten(workingFolder.path()) > 100000; }, 30000));
    closeDialog();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended.has_value(); }, 30000));
    EXPECT_EQ(ended->end, End::Stopped);
    EXPECT_EQ(test::readBytes(path), earlier);
    EXPECT_EQ(filesMade(), QStringList{QStringLiteral("17.wav")});
}

// The program owns its engine beside its other objects, so that it is stopped before the
// program ends on every desktop; the window reads with that engine, not one of its own.
class ProgramSpeechEngine : public test::BookFixture
{
protected:
    void SetUp() override
    {
        test::installShippedModules(programFolder.path());
        context.speech = engine.get();
        startBook();
    }
    void TearDown() override
    {
        book.reset(); // the book goes first, then the engine, as at the program's end
        engine.reset();
    }
    std::unique_ptr<SpeechEngine> engine = std::make_unique<SpeechEngine>();
};

TEST_F(ProgramSpeechEngine, TheDivinationWindowReadsWithTheEngineTheProgramOwns)
{
    int finishedHere = 0;
    QObject::connect(engine.get(),
                     &SpeechEngine::finished,
                     engine.get(),
                     [&finishedHere](quint64, const ReadingOutcome&) { ++finishedHere; });
    book->commands().run(Operation::Divination);
    auto* read = dialogControl<QPushButton>("Dialog1", "sp");
    ASSERT_NE(read, nullptr);
    click(read);
    EXPECT_TRUE(QTest::qWaitFor([&finishedHere] { return finishedHere > 0; }, 60000));
}

} // namespace
} // namespace rubai
