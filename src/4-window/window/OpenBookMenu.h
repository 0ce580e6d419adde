// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAction;
class QMenu;
class QMenuBar;

namespace rubai {

// The main window's menu bar. Every item carries its control name as objectName; the main
// window hands each caption's place to the interface language. Until a language module is
// applied the items show built-in English captions.
struct OpenBookMenu
{
    QMenu* Menupopup = nullptr;
    QAction* OGL = nullptr;
    QAction* FindPg = nullptr;
    QAction* sir = nullptr;
    QAction* FindTx = nullptr;
    QAction* lan = nullptr;
    QMenu* IF = nullptr;
    QAction* Ru = nullptr;
    QAction* En = nullptr;
    QAction* I1 = nullptr;
    QAction* SaveAs = nullptr;
    QAction* MsWordApp = nullptr;
    QAction* Fonts = nullptr;
    QMenu* Zoom = nullptr;
    QAction* ZoomIn = nullptr;
    QAction* ZoomOut = nullptr;
    QAction* ZoomReset = nullptr;
    QAction* FullScreen = nullptr;
    QAction* Prt = nullptr;
    QAction* Back = nullptr;
    QAction* I3 = nullptr;
    QAction* Xit = nullptr;
    QMenu* BMark = nullptr;
    QAction* BMList = nullptr;
    QAction* BMSet = nullptr;
    QAction* BMGo = nullptr;
    QAction* BMDel = nullptr;
    QAction* lang = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* HelpItem = nullptr;
    QAction* About = nullptr;
};

// Builds the items into menuBar in their order.
OpenBookMenu buildOpenBookMenu(QMenuBar* menuBar);

// Where a greyed item of the bar keeps the tip that says why it is greyed.
inline constexpr char kGreyedTip[] = "greyedTip";
// Gives an item of the bar the tip it shows while greyed (empty: none).
void setGreyedTip(QAction* item, const QString& why);

} // namespace rubai
