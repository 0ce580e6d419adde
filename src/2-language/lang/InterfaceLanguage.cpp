// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/InterfaceLanguage.h"

#include "lang/LanguageAtStart.h"
#include "lang/LanguageModule.h"
#include "platform/ReaderFolders.h"
#include "profile/SettingsFile.h"

#include <QScopeGuard>
#include <QWidget>

namespace rubai {

// Holds the module in use and pushes its texts into the registered windows. A start call loads the
// first texts without running a pass. Windows hand over their places through registerPlaces(), and
// ApplyLanguage() reads the module and walks those lists in their kept order, filling each
// window's places before its own callback runs. Both the start and a pass replace m_texts, so it
// follows the module read last.
void InterfaceLanguage::startWith(const QString& modulePath, const QString& defaultModulePath)
{
    m_defaultModulePath = defaultModulePath;
    m_languagePath = modulePath;
    m_texts = textsOfModule(modulePath, m_defaultModulePath);
}

void startInRememberedLanguage(InterfaceLanguage& language, const ReaderFolders& folders,
                               const QStringList& uiLanguages)
{
    language.startWith(rememberDesktopLanguage(folders, uiLanguages), DefaultModulePath(folders.languages));
}

void InterfaceLanguage::startWithoutModule()
{
    // The default module's path is left as it is, so a later pass can still fall back on it.
    m_languagePath.clear();
    m_texts = InterfaceTexts();
}

void InterfaceLanguage::registerPlaces(QWidget* window, std::vector<TextPlace> places, std::function<void()> afterPass)
{
    for (const QString& fault : rubai::placeFaults(places)) {
        const QString where = window->objectName() + QStringLiteral(": ") + fault;
        qWarning("interface texts: %s", qUtf8Printable(where));
        if (!m_placeFaults.contains(where))
            m_placeFaults << where;
    }
    WindowPlaces entry{window, window->objectName(), std::move(places), std::move(afterPass)};
    // A window built again takes the place of the one it replaces, so passes keep one order.
    for (WindowPlaces& known : m_windows)
        if (known.name == entry.name || known.window == window) {
            // Name or pointer is enough for a match: a dialog built again is a new object under
            // its old name.
            known = std::move(entry);
            return;
        }
    m_windows.push_back(std::move(entry));
}

void InterfaceLanguage::ApplyLanguage()
{
    // A pass from a window's load step while another pass runs would only read the module
    // again and repeat the same texts.
    if (m_running)
        return;
    m_running = true;
    // Clears the flag on every way out, an exception from a callback included; left set, it would
    // make each later pass return at once.
    const auto done = qScopeGuard([this] { m_running = false; });
    const LanguageBatch texts(m_languagePath, m_defaultModulePath, QStringLiteral("L1"), furtherWindowKeys());
    m_qtTranslations.use(texts.locale());
    // Replaced before the loop, so that callbacks asking texts() already get the new language.
    m_texts = texts.texts();

    for (const WindowPlaces& window : m_windows) {
        if (!window.window)
            continue; // closed, and not built again yet
        fillPlaces(window.places, texts);
        if (window.afterPass)
            window.afterPass();
    }
    if (m_hooks.aboutViewShown && m_hooks.aboutViewShown() && m_hooks.setMainTitle)
        m_hooks.setMainTitle(texts.text(QStringLiteral("L45")));
    BuildPopupMenu();
    if (m_hooks.afterPass)
        m_hooks.afterPass();
}

void InterfaceLanguage::BuildPopupMenu()
{
    if (m_hooks.rebuildPopupMenu)
        m_hooks.rebuildPopupMenu();
}

} // namespace rubai
