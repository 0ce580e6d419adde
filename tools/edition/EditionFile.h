// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The edition file: the book's whole text and its translator names in one UTF-8 file.
// See assets/book/README.md for the format.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace edition {

inline constexpr int kRubaiCount = 2632;
inline constexpr int kTranslatorCount = 47;
inline constexpr int kInterfaceStringCount = 9;
inline constexpr std::string_view kEndMarker = "EOF";
inline constexpr int kMinTranslatorNameLength = 7;
inline constexpr int kMaxTranslatorNameLength = 20;

// The nine strings that follow the end marker, by their offset from it.
// Fixed strings must read exactly so; the others are the edition's own prose.
struct InterfaceString
{
    int offset;
    std::string_view role;
    std::string_view fixedText; // empty: content supplied by the edition
};

inline constexpr std::array<InterfaceString, kInterfaceStringCount> kInterfaceStrings{{
    {1, "credits line", {}},
    {2, "About view OK label", "OK"},
    {3, "book title", "Рубаи"},
    {4, "Previous label", "Предыдущее"},
    {5, "Next label", "Следующее"},
    {6, "web link", "Tarvil на Web"},
    {7, "first About text", {}},
    {8, "second About text", {}},
    {9, "mail link", "Письмо авторам программы"},
}};

struct Edition
{
    std::vector<std::string> entries;     // entries[0] holds id 1; texts unescaped, UTF-8
    std::vector<std::string> translators; // translators[0] holds T1
};

struct EditionError
{
    int line = 0; // line of the file the fault sits on; 0 when it belongs to no single line
    std::string message;
};

struct ReadResult
{
    Edition edition;
    std::vector<EditionError> errors;
    bool ok() const { return errors.empty(); }
};

// Reads and checks an edition file's bytes. On any fault the result lists every fault found;
// its edition is then not to be used.
ReadResult readEdition(std::string_view fileBytes);

// "FILE:LINE: message", or "FILE: message" for faults without a line.
std::string describe(std::string_view fileName, const EditionError& error);

// Escapes a text for a value of the edition file (the inverse of reading it).
std::string escapeValue(std::string_view text);

// Writes an edition in the file format; used by tests to build editions.
std::string writeEdition(const Edition& edition);

} // namespace edition
