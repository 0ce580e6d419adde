// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace rubai {

// The read-only table of the book: rubai 1 ... 2632, the end marker "EOF", then nine
// interface strings addressed from the marker. Texts come back exactly as stored,
// CR LF line ends and trailing empty line included.
class RubaiStore final
{
public:
    // The edition compiled into the program.
    RubaiStore();
    // Another table, for tests: entries[0] is id 1, translators[0] is T1. Without heads the
    // openings are taken from the full texts.
    RubaiStore(std::span<const std::string_view> entries, std::span<const std::string_view> translators,
               std::span<const std::string_view> heads = {});

    // The text of an entry, or nothing for an id the store does not hold (0, negative,
    // past the last interface string): a read of a missing id is a failure, never a text.
    std::optional<QString> StoreText(int id) const;

    // The first characters of an entry (at most 32), as StoreText(id).left(characters) would
    // give them, without reading the whole text.
    std::optional<QString> StoreTextStart(int id, int characters) const;

    // Whether the entry is the end marker "EOF" (case matters).
    bool isEndMarker(int id) const;

    // Translator name n (T1 ... T47), or nothing when out of range.
    std::optional<QString> translatorName(int n) const;

    int entryCount() const { return static_cast<int>(m_entries.size()); }

private:
    std::span<const std::string_view> m_entries;
    std::span<const std::string_view> m_translators;
    std::span<const std::string_view> m_heads;
};

// The end-marker scan: reads ids 1, 2, 3, ... and stops at the first entry that is
// exactly "EOF" (case matters). The id of each rubai before the marker is passed to visit.
// Returns the marker's id (the book's EofId), or nothing if the store ends without one.
std::optional<int> scanToEndMarker(const RubaiStore& store, const std::function<void(int id)>& visit = {});

// Offsets of the interface strings that follow the end marker: StoreText(EofId + offset).
namespace store_offset {
inline constexpr int Credits = 1;
inline constexpr int Ok = 2;
inline constexpr int BookTitle = 3;
inline constexpr int Previous = 4;
inline constexpr int Next = 5;
inline constexpr int WebLink = 6;
inline constexpr int FirstAboutText = 7;
inline constexpr int SecondAboutText = 8;
inline constexpr int MailLink = 9;
} // namespace store_offset

} // namespace rubai
