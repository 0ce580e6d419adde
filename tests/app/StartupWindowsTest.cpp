// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"
#include "app/SplashWindow.h"
#include "lang/InterfaceTexts.h"
#include "support/BookFixture.h"
#include "widgets/Tooltips.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <future>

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

TEST_F(SingleInstance, OnlyAFolderClosedToOthersHoldsTheSocket)
{
    // A runtime folder others may enter is not used; the user's own folder is made instead.
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                              QFileDevice::WriteOther | QFileDevice::ExeOther);
    const QString folder = instanceSocketFolder();
    EXPECT_EQ(folder, cache.path() + QStringLiteral("/tarvil-rubai"));
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther |
                                                 QFileDevice::ExeOther | QFileDevice::ReadGroup |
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
        auto* window = new SplashWindow(tooltips, InterfaceTexts::ownText(UiText::SplashTip), [this] { ++openedBooks; });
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
              (QStringList{QStringLiteral("Tarvil Рубаи"), QStringLiteral("Кликните левой кнопкой мыши,"),
                           QStringLiteral("или нажмите ESC для продолжения...")}));
    EXPECT_LE(tip->width(), 400);
    delete window;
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
    tips.AddTooltip(&otherOwner, QStringLiteral("a long tip that has to wrap over several lines because its "
                                                "maximum width is small"),
                    kTipBackground, kTipText, 120, 500, 2000, false);
    EXPECT_GT(fresh->displayLines().size(), 2);
    EXPECT_LE(fresh->width(), 120 + 4);
    tips.DestroyTooltips();
    EXPECT_TRUE(fresh.isNull());
    tips.DestroyTooltips(); // again: nothing left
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
