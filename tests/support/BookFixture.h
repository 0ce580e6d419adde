// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A running main window over temporary program and working folders and a scripted desktop,
// with the reader's ways of driving it.

#include "book/RubaiStore.h"
#include "lang/AppContext.h"
#include "lang/LanguageAtStart.h"
#include "profile/SettingsFile.h"
#include "support/ProgramFolder.h"
#include "support/QtPrinting.h"
#include "support/ScriptedPlatform.h"
#include "support/TempFiles.h"
#include "widgets/TextFace.h"
#include "widgets/Tooltips.h"
#include "window/OpenBook.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <memory>

namespace rubai::test {

class BookFixture : public ::testing::Test
{
protected:
    // Builds the main window (its load sequence runs) and shows it, in the module the
    // settings file names, as a start of the program does.
    void startBook()
    {
        registerTextFace();
        language.startWith(moduleAtStart(context.folders, {}), DefaultModulePath(context.folders.languages));
        book = std::make_unique<OpenBook>(context);
        book->show();
    }

    QString programPath(const QString& name) const { return programFolder.filePath(name); }
    QString settingsPath() const { return programPath(QStringLiteral("qel2.ini")); }

    template <typename T = QWidget> T* control(const char* name) const
    {
        T* found = book->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // A dialog's control; the dialog is built, hidden, if it has not been shown yet.
    template <typename T = QWidget> T* dialogControl(const char* form, const char* name) const
    {
        QWidget* dialog = context.language.forms().touch(QLatin1String(form));
        EXPECT_NE(dialog, nullptr) << form;
        return dialog ? dialog->findChild<T*>(QLatin1String(name)) : nullptr;
    }
    QString text(const char* name) const { return control<QLabel>(name)->text(); }
    QString caption(const char* action) const { return control<QAction>(action)->text(); }
    bool shown(const char* name) const { return control(name)->isVisible(); }
    void click(QWidget* widget) const { QTest::mouseClick(widget, Qt::LeftButton); }
    void click(const char* name) const { click(control(name)); }
    void key(Qt::Key k) const { QTest::keyClick(control("imgopenbook"), k); }
    void menu(const char* name) const { control<QAction>(name)->trigger(); }
    QString translator(int n) const { return *store.translatorName(n); }

    // A wheel event as the desktop delivers it: over the left page, where Qt hands it to the
    // control under the pointer, which passes it up to the window.
    void wheel(int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        wheelEvent(QPoint(0, delta), modifiers);
    }
    void wheelEvent(QPoint angleDelta, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    Qt::ScrollPhase phase = Qt::NoScrollPhase) const
    {
        const QPointF at(book->width() / 4, book->height() / 3);
        QWindowSystemInterface::handleWheelEvent(
            book->windowHandle(), at, book->mapToGlobal(at), QPoint(), angleDelta, modifiers, phase);
        QWindowSystemInterface::flushWindowSystemEvents();
    }

    // Picks a rubai from the contents list with Enter, as a reader would.
    void pick(int rubai) const
    {
        menu("OGL");
        auto* list = control<QListView>("lstOgl");
        list->setCurrentIndex(list->model()->index(rubai - 1, 0));
        QTest::keyClick(list, Qt::Key_Return);
    }

    // The contents list's entry for a rubai, and its selected row (-1 for none).
    QString contentsEntryAt(int row) const
    {
        return control<QListView>("lstOgl")->model()->index(row, 0).data().toString();
    }
    int selectedContentsRow() const
    {
        const QModelIndexList rows = control<QListView>("lstOgl")->selectionModel()->selectedIndexes();
        return rows.isEmpty() ? -1 : rows.constFirst().row();
    }

    QTemporaryDir programFolder;
    QTemporaryDir workingFolder;
    ScriptedPlatform platform;
    const RubaiStore store;
    Tooltips tooltips;
    InterfaceLanguage language;
    AppContext context{programFolder.path(), workingFolder.path(), store, platform, tooltips, language};
    std::unique_ptr<OpenBook> book;
};

// The book started over a program folder that holds the shipped language modules.
class StartedBook : public BookFixture
{
protected:
    void SetUp() override
    {
        installShippedModules(programFolder.path());
        startBook();
    }
};

} // namespace rubai::test
