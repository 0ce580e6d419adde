// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace rubai {

struct AppContext;

// Asks for a rubai number and shows the spread that holds it; the same spread again when
// the answer gives no usable number.
void PromptForPage(AppContext& context, QWidget* parent);

} // namespace rubai
