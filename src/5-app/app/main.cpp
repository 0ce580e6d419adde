// SPDX-License-Identifier: GPL-3.0-or-later
// Main: the program's start. It refuses a second copy and a system too old, puts the
// support files in place, and shows the splash, which leads on to the book.
#include "app/SingleInstance.h"
#include "app/SplashWindow.h"
#include "app/StartupRules.h"
#include "book/RubaiStore.h"
#include "lang/AppContext.h"
#include "lang/LanguageAtStart.h"
#include "platform/ProductIdentity.h"
#include "platform/QtPlatform.h"
#include "platform/ReaderFolders.h"
#include "profile/SettingsFile.h"
#include "speech/SpeechEngine.h"
#include "widgets/Pointer.h"
#include "widgets/TextFace.h"
#include "widgets/TitleStrip.h"
#include "widgets/Tooltips.h"
#include "widgets/WindowSystem.h"
#include "window/OpenBook.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QSysInfo>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

int run(QApplication& app);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int status = run(app);
    // Everything of the program's own is closed and written by now. What is left is Qt's
    // teardown, whose Wayland part (Qt 6.4) at times waits for ever on its event thread, which
    // waits for a read the main thread prepared and never makes: seen after a second copy's
    // message box. On Wayland the program ends without it.
    if (rubai::onWayland()) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

namespace {

int run(QApplication& app)
{
    using namespace rubai;
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.tarvil.rubai"));
    giveFixedWindowsTitleStrips(app);
    keepPointerUnderTips(app);
    const QString programFolder = QCoreApplication::applicationDirPath();
    QtPlatform platform(productName());
    const RubaiStore store;
    Tooltips tooltips;
    // The interface language: made before any window, every window reaches it.
    InterfaceLanguage language;
    AppContext context{programFolder, QDir::currentPath(), store, platform, tooltips, language};
    // Made before the book and gone after it, here rather than with the application object,
    // so that a reading is stopped and the sound device let go on every desktop: on Wayland
    // the process ends without the application's teardown.
    SpeechEngine speech;
    context.speech = &speech;
    context.folders = readerFoldersFor(programFolder, context.workingFolder);

    // 1.
    QDir().mkpath(context.folders.languages);
    // 2.
    const auto [major, minor] = systemVersionFrom(QSysInfo::kernelVersion());

    // The windows before the book speak the reader's language too.
    const QStringList desktopLanguages = QLocale::system().uiLanguages();
    const QString defaultModule = DefaultModulePath(context.folders.languages);
    // A copy that ends at once speaks the module a start would use, without remembering it.
    const auto sayAlreadyRunning = [&] {
        language.startWith(moduleAtStart(context.folders, desktopLanguages), defaultModule);
        const Refusal message = alreadyRunningMessage(language.texts());
        platform.messageBox(nullptr, message.text, message.title, MessageIcon::Information);
    };

    const InstanceLock instanceLock(programTitle());
    std::unique_ptr<OpenBook> book;
    std::unique_ptr<InstanceListener> listener;
    // 3. Any fault from here until the splash is up ends the start with the
    // already-running message.
    try {
        // 4. Of copies started together, the one holding the lock goes on; the others ask it
        // to show itself (once it listens) and end.
        const bool anotherStarting = !instanceLock.isHeld();
        if (FindRunningInstance(programTitle()) || anotherStarting) {
            sayAlreadyRunning();
            return 0;
        }
        // 5.
        if (const auto refusal = refusalForSystemVersion(major, minor)) {
            platform.messageBox(nullptr, refusal->text, refusal->title, MessageIcon::Information);
            return 0;
        }
        // 6-9. The language modules move into place. The text face is mapped inside this
        // process: nothing is installed on the reader's system and no window opens.
        installSupportFiles(context.folders);
        registerTextFace();
        // A first start opens in the desktop's language, and keeps it.
        startInRememberedLanguage(language, context.folders, desktopLanguages);

        // 10.
        auto* splash = new SplashWindow(tooltips, language.texts().text(UiText::SplashTip), [&] {
            book = std::make_unique<OpenBook>(context);
            book->show();
            // From now on a second copy finds this one.
            listener = std::make_unique<InstanceListener>(programTitle(), book.get());
        });
        if (!splash->cutAlongOutline())
            throw std::runtime_error("the splash picture cannot be read");
        splash->show();
        splash->activateWindow();
        splash->setFocus();
    } catch (const std::exception&) {
        sayAlreadyRunning();
        return 0;
    }
    // 11.
    return app.exec();
}

} // namespace
