// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>

class QApplication;

namespace rubai {

// The pointer shown over the book's clickable captions.
QCursor linkPointer();

// Qt 6.4 on Wayland gives the seat a tip window's own pointer as the tip shows, though the
// pointer is not over it: the hand over "Следующее" turned into the arrow with its tooltip.
// From now on a tip window (Qt's tooltip or a balloon) takes the pointer of the widget the
// pointer is over. Elsewhere nothing changes.
void keepPointerUnderTips(QApplication& application);

// What keepPointerUnderTips installs on Wayland, installed whatever the platform (for tests).
void handTipsThePointerUnderIt(QApplication& application);

} // namespace rubai
