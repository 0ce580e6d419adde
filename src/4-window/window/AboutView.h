// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lang/TextPlaces.h"

#include <QObject>

#include <vector>

class QFrame;
class QLabel;
class QWidget;

namespace rubai {

struct AppContext;
class ClickLabel;

// The main window's second face, drawn on the same book picture: what the program is, its
// version and credits, the web and mail links, and OK back to the book. Its controls are
// there from the start, shown, until the book view first hides them.
class AboutView final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutView)

public:
    AboutView(AppContext& context, QWidget* picture);

    // Puts the texts in: the program's own, and the book's about texts around its end marker.
    void fill(int eofId);
    void setShown(bool shown);
    // The places of the interface language's texts, for the main window to hand over.
    std::vector<TextPlace> textPlaces() const;
    // Whether the About view is up: its OK is visible.
    bool isShown() const;

signals:
    void okClicked();

private:
    // Opens a link with the desktop's handler; the reader hears of it when none could.
    void openLink(const QString& link);

    AppContext& m_context;
    QLabel* lblHistory = nullptr;
    QFrame* Line1 = nullptr;
    QLabel* lblThen = nullptr;
    QFrame* Line3 = nullptr;
    QLabel* lblZak = nullptr;
    QLabel* lblAbout = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblabou = nullptr;
    ClickLabel* lblOk = nullptr;
    ClickLabel* lblWeb = nullptr;
    ClickLabel* lblMail = nullptr;
};

} // namespace rubai
