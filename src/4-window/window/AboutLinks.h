// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace rubai {

// The mail link of the About view: a message to the first address, a blind copy to the
// second, with the program's subject line already filled in.
QString authorsMailLink(const QString& firstAddress, const QString& secondAddress);

} // namespace rubai
