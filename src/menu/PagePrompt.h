// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace rubai {

struct AppContext;
class OpenBook;

// Asks for a rubai number and shows the spread that holds it; the same spread again when
// the answer gives no usable number.
void PromptForPage(AppContext& context, OpenBook& book);

} // namespace rubai
