// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/RubaiStore.h"

#include "book/EditionData.h"

namespace rubai {
namespace {

// Gives access by 1-based number to the book's entries and translators, and walks the entries up
// to the end marker. Both lookups share textAt.
const QString kEndMarker = QStringLiteral("EOF");

std::optional<QString> textAt(std::span<const std::string_view> table, int oneBasedIndex)
{
    // Number 1 is table[0]. Zero, negative numbers and those past the end give nullopt, which
    // keeps them apart from an empty text.
    if (oneBasedIndex < 1 || oneBasedIndex > static_cast<int>(table.size()))
        return std::nullopt;
    const std::string_view text = table[static_cast<std::size_t>(oneBasedIndex - 1)];
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

RubaiStore::RubaiStore() : RubaiStore(edition_data::entries(), edition_data::translators()) {}

// Spans are kept, not copies, so the tables must outlive the store.
RubaiStore::RubaiStore(std::span<const std::string_view> entries,
                       std::span<const std::string_view> translators)
    : m_entries(entries), m_translators(translators)
{
}

std::optional<QString> RubaiStore::StoreText(int id) const { return textAt(m_entries, id); }

std::optional<QString> RubaiStore::translatorName(int n) const { return textAt(m_translators, n); }

std::optional<int> scanToEndMarker(const RubaiStore& store,
                                   const std::function<void(int, const QString&)>& visit)
{
    // With the marker as entry 3, visit sees 1 and 2 and the result is 3. A table that ends
    // without a marker gives nullopt, after its entries were visited.
    for (int id = 1;; ++id) {
        const std::optional<QString> text = store.StoreText(id);
        if (!text)
            return std::nullopt;
        if (*text == kEndMarker)
            return id;
        // An empty std::function would throw when called; callers may pass one just to find the
        // marker.
        if (visit)
            visit(id, *text);
    }
}

} // namespace rubai
