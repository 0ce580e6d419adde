// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Stand-ins for the main window, for testing a dialog on its own: a reader that remembers
// where it was sent, and the interface language over the shipped modules.

#include "book/Reader.h"
#include "lang/InterfaceLanguage.h"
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

// The interface language of a dialog tested without the main window: the real one over the
// shipped modules, counting its passes.
class ShippedLanguage final
{
public:
    // The Russian module in use unless a test picks another shipped one.
    explicit ShippedLanguage(const QString& module = QStringLiteral("rus.lng"))
    {
        m_language.startWith(moduleFile(module), moduleFile(QStringLiteral("rus.lng")));
        m_language.setMainWindowHooks({{}, {}, {}, [this] { ++passes; }});
    }

    static QString moduleFile(const QString& name) { return shippedModulesFolder() + QLatin1Char('/') + name; }

    operator InterfaceLanguage&() { return m_language; }
    InterfaceLanguage* operator->() { return &m_language; }

    int passes = 0;

private:
    InterfaceLanguage m_language;
};

} // namespace rubai::test
