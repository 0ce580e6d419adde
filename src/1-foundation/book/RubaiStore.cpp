// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/RubaiStore.h"

#include "book/EditionData.h"

namespace rubai {
namespace {

// Looks up the book's texts by ids that start at 1, in tables of UTF-8 views. Texts go out through
// one helper that checks the range and makes the QString, while the marker test compares the
// stored bytes directly. The store keeps spans, not copies, so the arrays behind them must outlive
// it.
constexpr std::string_view kEndMarker = "EOF";
constexpr int kHeadCharacters = 32;

std::optional<QString> textAt(std::span<const std::string_view> table, int oneBasedIndex)
{
    if (oneBasedIndex < 1 || oneBasedIndex > static_cast<int>(table.size()))
        return std::nullopt;
    const std::string_view text = table[static_cast<std::size_t>(oneBasedIndex - 1)];
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

RubaiStore::RubaiStore() : RubaiStore(edition_data::entries(), edition_data::translators(), edition_data::heads()) {}

RubaiStore::RubaiStore(std::span<const std::string_view> entries, std::span<const std::string_view> translators,
                       std::span<const std::string_view> heads)
    : m_entries(entries), m_translators(translators), m_heads(heads)
{
}

std::optional<QString> RubaiStore::StoreTextStart(int id, int characters) const
{
    // Heads serve only short requests, and only when there is one for each entry, since the same
    // id indexes both tables. A request for 33 characters cuts the full text instead.
    const bool fromHeads = characters <= kHeadCharacters && m_heads.size() == m_entries.size();
    const std::optional<QString> text = textAt(fromHeads ? m_heads : m_entries, id);
    if (!text)
        return std::nullopt;
    return text->left(characters);
}

bool RubaiStore::isEndMarker(int id) const
{
    // The range tests come first because they guard the index that follows.
    return id >= 1 && id <= entryCount() && m_entries[static_cast<std::size_t>(id - 1)] == kEndMarker;
}

std::optional<QString> RubaiStore::StoreText(int id) const { return textAt(m_entries, id); }

std::optional<QString> RubaiStore::translatorName(int n) const { return textAt(m_translators, n); }

std::optional<int> scanToEndMarker(const RubaiStore& store, const std::function<void(int)>& visit)
{
    for (int id = 1; id <= store.entryCount(); ++id) {
        if (store.isEndMarker(id))
            return id;
        // Calling an empty std::function throws, and visit is empty by default.
        if (visit)
            visit(id);
    }
    return std::nullopt; // the table ends without a marker
}

} // namespace rubai
