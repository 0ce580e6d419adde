// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"
#include "app/SplashWindow.h"
#include "lang/InterfaceTexts.h"
#include "lang/LanguageAtStart.h"
#include "lang/LanguageModule.h"
#include "support/BookFixture.h"
#include "support/RootObeysPermissions.h"
#include "widgets/Tooltips.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QLocalSocket>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace rubai {
namespace {

// Asks from another thread, as a second copy would from another process, while this
// thread keeps answering.
bool askRunningCopy(const QString& title)
{
    auto answer = std::async(std::launch::async, [title] { return FindRunningInstance(title); });
    while (answer.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return answer.get();
}

// Each test gets its own runtime and cache folders and display, so nothing of the reader's
// is touched and copies of the tests do not meet.
class SingleInstance : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runtime.isValid() && cache.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
        qputenv("DISPLAY", ":41");
    }
    void TearDown() override
    {
        qunsetenv("XDG_RUNTIME_DIR");
        qunsetenv("XDG_CACHE_HOME");
        qunsetenv("DISPLAY");
    }
    QTemporaryDir runtime; // made 0700, as a login's runtime folder is
    QTemporaryDir cache;
    const QString title = QStringLiteral("Tarvil Рубаи test %1").arg(QCoreApplication::applicationPid());
};

TEST_F(SingleInstance, ASecondCopyFindsTheFirstAndRestoresIt)
{
    EXPECT_FALSE(askRunningCopy(title)); // nobody listening yet (a copy still on its splash)

    QWidget mainWindow;
    mainWindow.setWindowTitle(title);
    mainWindow.showMinimized();
    InstanceListener listener(title, &mainWindow);
    ASSERT_TRUE(listener.isListening());
    EXPECT_TRUE(instanceSocketName(title).startsWith(runtime.path() + QLatin1Char('/')));
    EXPECT_TRUE(askRunningCopy(title));
    EXPECT_FALSE(mainWindow.isMinimized());

    // The About view's title does not carry the program title, so the copy is not found.
    mainWindow.setWindowTitle(QStringLiteral("About"));
    EXPECT_FALSE(askRunningCopy(title));
}

TEST_F(SingleInstance, CopiesOnOtherDisplaysNeitherBlockNorAnswer)
{
    QWidget mainWindow;
    mainWindow.setWindowTitle(title);
    InstanceListener listener(title, &mainWindow);
    ASSERT_TRUE(listener.isListening());
    qputenv("DISPLAY", ":42");
    EXPECT_FALSE(askRunningCopy(title));
    InstanceListener other(title, &mainWindow);
    EXPECT_TRUE(other.isListening());
}

TEST_F(SingleInstance, TheRunningCopyBringsForwardTheDialogTheReaderIsIn)
{
    QWidget mainWindow;
    mainWindow.setWindowTitle(title);
    mainWindow.show();
    QDialog dialog(&mainWindow);
    dialog.setModal(true);
    dialog.show();
    ASSERT_EQ(windowToBringForward(&mainWindow), &dialog);
    InstanceListener listener(title, &mainWindow);
    QApplication::setActiveWindow(&mainWindow); // as if the reader had clicked the book
    EXPECT_TRUE(askRunningCopy(title));
    EXPECT_EQ(QApplication::activeWindow(), &dialog);
    dialog.hide();
    EXPECT_EQ(windowToBringForward(&mainWindow), &mainWindow);
}

TEST_F(SingleInstance, TheSecondCopysActivationTokenReachesTheRunningCopysActivation)
{
    QWidget mainWindow;
    mainWindow.setWindowTitle(title);
    mainWindow.show();
    struct Call
    {
        QWidget* window;
        QByteArray token;
    };
    std::vector<Call> calls;
    InstanceListener listener(
        title, &mainWindow, nullptr, [&](QWidget*, QWidget* window, const QByteArray& token, bool) {
            calls.push_back({window, token});
        });
    // As the desktop starts the program from its entry: the token in the environment.
    qputenv("XDG_ACTIVATION_TOKEN", "gnome-shell/tarvil-1234_TIME5678");
    EXPECT_TRUE(askRunningCopy(title));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].window, &mainWindow);
    EXPECT_EQ(calls[0].token, "gnome-shell/tarvil-1234_TIME5678");
    // Spent: the second copy's own message box does not take the book's activation.
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));

    // Started from a terminal there is no token, and the book still comes forward.
    EXPECT_TRUE(askRunningCopy(title));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[1].token.isEmpty());
}

TEST(InstanceQuestion, CarriesAUsableTokenAndNothingElse)
{
    struct Case
    {
        QByteArray token;
        QByteArray line;
        QByteArray readBack;
    };
    const Case cases[] = {
        {"", "show yourself\n", ""},
        {"abc_123/x-9", "show yourself abc_123/x-9\n", "abc_123/x-9"},
        {"two words", "show yourself\n", ""},   // would split the line
        {"line\nbreak", "show yourself\n", ""}, // would end the line early
    };
    for (const Case& c : cases) {
        EXPECT_EQ(instanceQuestion(c.token), c.line) << c.token.constData();
        EXPECT_EQ(tokenOfQuestion(c.line), std::optional<QByteArray>(c.readBack)) << c.token.constData();
    }
    // A stranger's line on the socket brings nothing forward.
    EXPECT_EQ(tokenOfQuestion("hello\n"), std::nullopt);
    EXPECT_EQ(tokenOfQuestion("show yourselfish\n"), std::nullopt);
    // A question whose token the sender would not have sent comes forward without it.
    for (const QByteArray& line : {QByteArray("show yourself two words\n"),
                                   QByteArray("show yourself tok\x01en\n"),
                                   QByteArray("show yourself \xd1\x82\n"),
                                   QByteArray("show yourself \n")})
        EXPECT_EQ(tokenOfQuestion(line), std::optional<QByteArray>(QByteArray())) << line.constData();
}

// A peer on the socket that is no copy of ours: a line without an end is cut off at 4 KB, and
// a connection that says nothing is let go after a few seconds; the listener answers on.
TEST_F(SingleInstance, APeerThatFloodsOrSaysNothingIsLetGo)
{
    QWidget mainWindow;
    mainWindow.setWindowTitle(title);
    InstanceListener listener(title, &mainWindow, nullptr, [](QWidget*, QWidget*, const QByteArray&, bool) {});
    ASSERT_TRUE(listener.isListening());
    const auto connected = [&] {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(instanceSocketName(title));
        EXPECT_TRUE(socket->waitForConnected(2000));
        return socket;
    };

    QElapsedTimer clock;
    clock.start();
    const auto flood = connected();
    const auto silent = connected();
    for (int chunk = 0; chunk < 4 && flood->state() == QLocalSocket::ConnectedState; ++chunk) {
        flood->write(QByteArray(2048, 'x'));
        flood->flush();
        QTest::qWait(50);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return flood->state() == QLocalSocket::UnconnectedState; }, 1000));
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(silent->state(), QLocalSocket::ConnectedState);
    EXPECT_TRUE(QTest::qWaitFor([&] { return silent->state() == QLocalSocket::UnconnectedState; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return listener.openConnections() == 0; }, 1000));
    EXPECT_TRUE(askRunningCopy(title));
}

TEST_F(SingleInstance, BringingForwardRestoresAMinimisedBookAndLeavesNoTokenBehind)
{
    QWidget mainWindow;
    mainWindow.setWindowTitle(title);
    mainWindow.showMinimized();
    bringForward(&mainWindow, &mainWindow, "token-1", false);
    EXPECT_FALSE(mainWindow.isMinimized());
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
    // Where the window system does not report the minimising (Wayland), the book is shown
    // afresh, which makes a compositor map it again; a book not minimised is left as it is.
    struct MapCounter : QObject
    {
        int hides = 0;
        int shows = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            hides += event->type() == QEvent::Hide;
            shows += event->type() == QEvent::Show;
            return false;
        }
    };
    for (const bool minimisedOnWayland : {false, true}) {
        MapCounter counter;
        mainWindow.installEventFilter(&counter);
        bringForward(&mainWindow, &mainWindow, {}, minimisedOnWayland);
        mainWindow.removeEventFilter(&counter);
        EXPECT_EQ(counter.hides, minimisedOnWayland ? 1 : 0);
        EXPECT_EQ(counter.shows, minimisedOnWayland ? 1 : 0);
        EXPECT_TRUE(mainWindow.isVisible());
    }
}

TEST_F(SingleInstance, OnlyAFolderClosedToOthersHoldsTheSocket)
{
    // A runtime folder others may enter is not used; the user's own folder is made instead.
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                              QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
    const QString folder = instanceSocketFolder();
    EXPECT_EQ(folder, cache.path() + QStringLiteral("/tarvil-rubai"));
    EXPECT_EQ(QFileInfo(folder).permissions() &
                  (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther | QFileDevice::ReadGroup |
                   QFileDevice::WriteGroup | QFileDevice::ExeGroup),
              QFileDevice::Permissions());

    // A socket file left behind by a copy that died is taken over.
    QWidget mainWindow;
    mainWindow.setWindowTitle(title);
    test::writeBytes(instanceSocketName(title), "stale");
    InstanceListener listener(title, &mainWindow);
    EXPECT_TRUE(listener.isListening());
    EXPECT_TRUE(askRunningCopy(title));
}

class SplashTest : public ::testing::Test
{
protected:
    SplashWindow* splash()
    {
        auto* window =
            new SplashWindow(tooltips, InterfaceTexts::ownText(UiText::SplashTip), [this] { ++openedBooks; });
        window->show();
        return window;
    }
    Tooltips tooltips;
    int openedBooks = 0;
};

TEST_F(SplashTest, ClickEnterAndEscOpenTheBookSpaceDoesNot)
{
    QPointer<SplashWindow> first = splash();
    QTest::keyClick(first, Qt::Key_Space);
    EXPECT_EQ(openedBooks, 0);
    EXPECT_EQ(tooltips.tipWindows().size(), 1u);
    QTest::keyClick(first, Qt::Key_Escape);
    EXPECT_EQ(openedBooks, 1);
    EXPECT_TRUE(tooltips.tipWindows().empty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    QTest::keyClick(splash(), Qt::Key_Return);
    EXPECT_EQ(openedBooks, 2);
    QTest::mouseClick(splash()->findChild<QWidget*>(QStringLiteral("pic")), Qt::LeftButton);
    EXPECT_EQ(openedBooks, 3);
}

TEST_F(SplashTest, SplashTipSaysWhatToDoOnThreeLines)
{
    QPointer<SplashWindow> window = splash();
    ASSERT_EQ(tooltips.tipWindows().size(), 1u);
    const BalloonTip* tip = tooltips.tipWindows().front();
    EXPECT_TRUE(tip->isBalloon());
    EXPECT_EQ(tip->control(), window->findChild<QWidget*>(QStringLiteral("pic")));
    EXPECT_EQ(tip->tool().background, QColor(0, 0, 128));
    EXPECT_EQ(tip->tool().foreground, QColor(255, 255, 255));
    EXPECT_EQ(tip->displayLines(),
              (QStringList{QStringLiteral("Tarvil Рубаи"),
                           QStringLiteral("Кликните левой кнопкой мыши,"),
                           QStringLiteral("или нажмите ESC для продолжения...")}));
    EXPECT_LE(tip->width(), 400);
    delete window;
}

// A first start whose settings folder refuses every write: the module the desktop's language
// chose cannot be remembered, and still the splash and the book both speak it.
class RefusingSettings : public test::BookFixture
{
};

TEST_F(RefusingSettings, AFirstStartOnAGermanDesktopShowsTheSplashAndTheBookInGerman)
{
    test::installShippedModules(programFolder.path());
    const test::RootObeysPermissions obeying;
    if (!obeying.holds())
        GTEST_SKIP() << "root cannot set aside its right to write anywhere here";
    const auto writable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    ASSERT_TRUE(QFile::setPermissions(programFolder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const auto restore = qScopeGuard([&] { QFile::setPermissions(programFolder.path(), writable); });

    // As the program starts: the language first, then the splash, which opens the book.
    registerTextFace();
    startInRememberedLanguage(language, context.folders, {QStringLiteral("de-DE")});
    EXPECT_FALSE(QFile::exists(settingsPath()));
    QPointer<SplashWindow> splash(new SplashWindow(tooltips, language.texts().text(UiText::SplashTip), [this] {
        book = std::make_unique<OpenBook>(context);
        book->show();
    }));
    splash->show();

    const QString german = programPath(QStringLiteral("language/de.lng"));
    const QString english = programPath(QStringLiteral("language/eng.lng"));
    const QString germanTip = textsOfModule(german, english).text(UiText::SplashTip);
    ASSERT_NE(germanTip, textsOfModule(english, english).text(UiText::SplashTip));
    ASSERT_EQ(tooltips.tipWindows().size(), 1u);
    EXPECT_EQ(tooltips.tipWindows().front()->tool().text, splashTipText(germanTip));

    QTest::keyClick(splash, Qt::Key_Escape);
    ASSERT_TRUE(book);
    const QString contents = LangText(german, QStringLiteral("L3"));
    ASSERT_NE(contents, LangText(english, QStringLiteral("L3")));
    EXPECT_EQ(caption("OGL"), contents);
    EXPECT_EQ(dialogControl<QPushButton>("frmFind", "cmdFind")->text(), LangText(german, QStringLiteral("L25")));
    EXPECT_EQ(uiText(context, UiText::NothingToFind), textsOfModule(german, english).text(UiText::NothingToFind));
    // The menus and windows the module names in its texts section follow it as well.
    const InterfaceTexts germanTexts = textsOfModule(german, english);
    EXPECT_EQ(control<QMenu>("mnuHelp")->title(), germanTexts.text(UiText::HelpMenuTitle));
    EXPECT_EQ(control<QMenu>("Zoom")->title(), germanTexts.text(UiText::ZoomMenu));
    EXPECT_EQ(caption("ZoomIn"), germanTexts.text(UiText::ZoomIn));
    EXPECT_EQ(dialogControl<QPushButton>("Dialog", "CancelButton")->text(), germanTexts.text(UiText::CancelButton));
    EXPECT_FALSE(QFile::exists(settingsPath()));
    book.reset();
}

TEST(Tooltips, ListSemantics)
{
    Tooltips tips;
    tips.DestroyTooltips(); // nothing to destroy yet
    QWidget owner;
    tips.CreateTooltipWindow(&owner, true);
    QPointer<BalloonTip> old = tips.current();
    tips.CreateTooltipWindow(&owner, false);
    EXPECT_EQ(tips.tipWindows().size(), 2u);
    tips.DestroyTooltips();
    EXPECT_TRUE(old.isNull());
    EXPECT_TRUE(tips.tipWindows().empty());

    QWidget otherOwner;
    tips.CreateTooltipWindow(&otherOwner, true);
    QPointer<BalloonTip> fresh = tips.current();
    tips.AddTooltip(&otherOwner,
                    QStringLiteral("a long tip that has to wrap over several lines because its "
                                   "maximum width is small"),
                    kTipBackground,
                    kTipText,
                    120,
                    500,
                    2000,
                    false);
    EXPECT_GT(fresh->displayLines().size(), 2);
    EXPECT_LE(fresh->width(), 120 + 4);
    tips.DestroyTooltips();
    EXPECT_TRUE(fresh.isNull());
    tips.DestroyTooltips(); // again: nothing left
}

// The pointer as a mouse event tells it to the widget under it, while QCursor::pos() says
// somewhere else, as it does on Wayland after the pointer was last seen in another window.
void movePointerOver(QWidget* target, QPoint local)
{
    QCursor::setPos(5, 5);
    QMouseEvent move(QEvent::MouseMove,
                     QPointF(local),
                     QPointF(target->mapToGlobal(local)),
                     Qt::NoButton,
                     Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}

TEST(BalloonTip, PopsUpAtThePointerTheEventGaveAndStaysOnTheWindowsScreen)
{
    QWidget window;
    window.resize(300, 200);
    auto* list = new QListWidget(&window);
    list->setGeometry(10, 10, 200, 150);
    list->addItems({QStringLiteral("Русский"), QStringLiteral("English")});
    auto* label = new QLabel(QStringLiteral("Следующее"), &window);
    label->setGeometry(220, 160, 70, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->availableGeometry();

    const struct
    {
        QPoint windowAt;
        QWidget* control;
        QWidget* pointerOver; // a list's mouse events go to its viewport
        QPoint local;
    } cases[] = {
        {{100, 100}, list, list->viewport(), {30, 20}},
        {{100, 100}, label, label, {5, 5}},
        {{screen.right() - 300, screen.bottom() - 200}, label, label, {60, 25}}, // by the screen's corner
    };
    for (const auto& c : cases) {
        window.move(c.windowAt);
        BalloonTip tip(&window, true);
        tip.addTool(c.control,
                    {QStringLiteral("Tarvil - Рубаи\r\nВыберите язык интерфейса,\r\nи нажмите <Применить>..."),
                     Qt::darkBlue,
                     Qt::white,
                     400,
                     1,
                     5000,
                     false});
        movePointerOver(c.pointerOver, c.local);
        ASSERT_TRUE(QTest::qWaitFor([&] { return tip.isVisible(); }, 2000));
        const QPoint pointer = c.pointerOver->mapToGlobal(c.local);
        EXPECT_TRUE(screen.contains(tip.geometry())) << tip.geometry().x() << "," << tip.geometry().y();
        // Below the pointer with its tail under it, unless the screen's edge pushed it.
        if (screen.contains(QRect(pointer, QSize(400, 150)))) {
            EXPECT_EQ(tip.pos(), pointer + QPoint(-10, 18));
        } else {
            EXPECT_LT((tip.geometry().center() - pointer).manhattanLength(), 300);
        }
    }
}

class ChooserTip : public test::BookFixture
{
};

TEST_F(ChooserTip, TheLanguageListCarriesItsTip)
{
    test::installShippedModules(programFolder.path());
    startBook();
    QWidget* list = dialogControl<QWidget>("frmLang", "lfff");
    bool found = false;
    for (const BalloonTip* tip : tooltips.tipWindows())
        if (tip->control() == list)
            found = tip->displayLines().size() == 3;
    EXPECT_TRUE(found);
}

} // namespace
} // namespace rubai
