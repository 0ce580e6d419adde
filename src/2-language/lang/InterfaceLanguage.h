// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lang/FormRegistry.h"
#include "lang/InterfaceTexts.h"
#include "lang/QtTranslations.h"
#include "lang/TextPlaces.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

namespace rubai {

struct ReaderFolders;

// The interface language of the run: the module in use (LanguagePath), the windows it
// reaches, the places of each that show its texts, and the texts themselves. The start of the
// program makes it with the module it settled on, before any window, and every window reaches
// it through the program context.
class InterfaceLanguage final
{
public:
    // What the main window lends a pass, given by the main window when it is built.
    struct MainWindowHooks
    {
        std::function<bool()> aboutViewShown; // the main title gets L45 only then
        std::function<void(const QString&)> setMainTitle;
        std::function<void()> rebuildPopupMenu; // the context menu follows every pass
        std::function<void()> afterPass;        // what else of the main window follows a pass
    };

    // Until the start gives it a module the texts are the program's own.
    InterfaceLanguage() = default;
    Q_DISABLE_COPY_MOVE(InterfaceLanguage)

    // LanguagePath, the module in use, read at every pass.
    const QString& languagePath() const { return m_languagePath; }
    void setLanguagePath(const QString& path) { m_languagePath = path; }
    const QString& defaultModulePath() const { return m_defaultModulePath; }
    // The module the run starts in, LanguagePath, and its texts for the windows before the
    // first pass (the splash among them); defaultModulePath is the module every batch falls
    // back to. No pass runs.
    void startWith(const QString& modulePath, const QString& defaultModulePath);
    // The run goes on with no module: the program's own texts until a pass reads the default.
    void startWithoutModule();

    // The program's windows by name; a dialog adopts itself here before its load step.
    FormRegistry& forms() { return m_forms; }
    const FormRegistry& forms() const { return m_forms; }

    // A window hands over the places that show the language's texts, once its controls
    // exist; a window built again replaces its earlier list. afterPass runs after each pass
    // has filled them. A faulty list is reported (placeFaults()) and filled as far as it can.
    void registerPlaces(QWidget* window, std::vector<TextPlace> places, std::function<void()> afterPass = {});
    // What was wrong with the places handed over so far, each fault once.
    const QStringList& placeFaults() const { return m_placeFaults; }

    // The main window lends them when it is built and takes them back when it goes.
    void setMainWindowHooks(MainWindowHooks hooks) { m_hooks = std::move(hooks); }

    // One pass: the texts are all read from one module before any changes, then put into
    // every place of every window built so far; a window built later gets them from the pass
    // of its own load step. The context menu is rebuilt last.
    void ApplyLanguage();
    // Builds the context menu anew from the current module.
    void BuildPopupMenu();

    // The messages, tips and fixed labels of the module the last pass (or the start) read.
    const InterfaceTexts& texts() const { return m_texts; }

private:
    struct WindowPlaces
    {
        QPointer<QWidget> window;
        QString name;
        std::vector<TextPlace> places;
        std::function<void()> afterPass;
    };

    QString m_defaultModulePath;
    QString m_languagePath;
    FormRegistry m_forms;
    std::vector<WindowPlaces> m_windows;
    QStringList m_placeFaults;
    MainWindowHooks m_hooks;
    QtTranslations m_qtTranslations;
    InterfaceTexts m_texts;
    bool m_running = false; // a pass is under way: a window's load step runs none of its own
};

// The start's module: the remembered one, or on a first start the desktop's, which is then
// remembered. The windows take it from here, not from the settings file, so a file that
// refuses to keep it changes nothing in this run.
void startInRememberedLanguage(InterfaceLanguage& language, const ReaderFolders& folders,
                               const QStringList& uiLanguages);

} // namespace rubai
