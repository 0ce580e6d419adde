// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Stand-ins for the main window, for testing a dialog on its own: a reader that remembers
// where it was sent, and an interface language whose pass is the real one over the dialogs
// it knows, reading the shipped modules.

#include "book/Reader.h"
#include "lang/FormRegistry.h"
#include "lang/InterfaceLanguage.h"
#include "lang/LanguagePass.h"
#include "support/ProgramFolder.h"

#include <QLabel>

#include <memory>
#include <vector>

namespace rubai::test {

class FakeReader final : public Reader
{
public:
    PageNumber page = 1;
    std::vector<PageNumber> shownSpreads; // CurrentPage at each ShowSpread, in order
    QString leftText;
    QString rightText;
    int endMarker = 2633;
    std::vector<int> marked; // the rubai pointed out, in order

    PageNumber currentPage() const override { return page; }
    void setCurrentPage(PageNumber to) override { page = to; }
    void ShowSpread() override { shownSpreads.push_back(page); }
    // The spread on screen: the last spread shown, or the first one.
    PageNumber shownLeftPage() const override { return shownSpreads.empty() ? 1 : shownSpreads.back(); }
    QString shownLeftCaption() const override { return pageCaption(shownLeftPage()); }
    QString leftPageText() const override { return leftText; }
    QString rightPageText() const override { return rightText; }
    int eofId() const override { return endMarker; }
    void markRubai(int rubai) override { marked.push_back(rubai); }

    ReaderLook shownLook = designedLook();
    const ReaderLook& look() const override { return shownLook; }
    void setLook(const ReaderLook& look) override { shownLook = look; }
};

class FakeLanguage final : public InterfaceLanguage
{
public:
    // The Russian module in use unless a test picks another shipped one.
    explicit FakeLanguage(const QString& module = QStringLiteral("rus.lng"))
        : m_path(moduleFile(module)), m_pass(m_forms, moduleFile(QStringLiteral("rus.lng")))
    {
        m_pass.setMainWindowHooks({[this] { return m_path; }, {}, {}, {}});
    }

    static QString moduleFile(const QString& name)
    {
        return shippedModulesFolder() + QLatin1Char('/') + name;
    }

    int passes = 0;
    int menuBuilds = 0;

    FormRegistry& forms() override { return m_forms; }
    void ApplyLanguage() override
    {
        ++passes;
        m_pass.ApplyLanguage();
    }
    QString languagePath() const override { return m_path; }
    void setLanguagePath(const QString& path) override { m_path = path; }
    const QString& defaultModulePath() const override { return m_pass.defaultModulePath(); }
    void BuildPopupMenu() override { ++menuBuilds; }
    const InterfaceTexts& texts() const override { return m_pass.texts(); }

private:
    FormRegistry m_forms;
    QString m_path;
    LanguagePass m_pass;
};

} // namespace rubai::test
