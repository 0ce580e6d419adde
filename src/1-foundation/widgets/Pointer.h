// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>

namespace rubai {

// The pointer shown over the book's clickable captions.
QCursor linkPointer();

} // namespace rubai
