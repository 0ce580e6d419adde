// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditionFile.h"

#include <gtest/gtest.h>

#include <functional>

namespace edition {
namespace {

// A complete, valid edition with plain placeholder texts.
Edition validEdition()
{
    Edition e;
    // The names have to pass the length check too: "Переводчик 47" has 13 characters, inside the 7
    // to 20 a name may have.
    for (int n = 1; n <= kTranslatorCount; ++n)
        e.translators.push_back("Переводчик " + std::to_string(n));
    for (int id = 1; id <= kRubaiCount; ++id)
        e.entries.push_back("Строка " + std::to_string(id) + "\r\nещё строка\r\n\r\n");
    e.entries.emplace_back(kEndMarker);
    // A string with a fixed text must be repeated exactly; the others get filler, since an empty
    // About text is refused.
    for (const InterfaceString& s : kInterfaceStrings)
        e.entries.emplace_back(s.fixedText.empty() ? std::string("Текст издания") : std::string(s.fixedText));
    return e;
}

// Swaps the whole line of a key; newLine brings its own key, so a comment passed here removes the
// entry. The number of lines stays the same unless newLine holds a line end itself, and the line
// numbers in the expected messages rely on that. The file's first line cannot be addressed, as no
// line end precedes it.
std::string replaceLine(std::string file, const std::string& key, const std::string& newLine)
{
    // The line end before and the TAB after pin down the whole key: "17" finds neither "117" nor
    // "170".
    const std::string start = "\n" + key + "\t";
    const auto at = file.find(start);
    EXPECT_NE(at, std::string::npos) << key;
    const auto end = file.find('\n', at + 1);
    // at is the line end before the key: starting at at + 1 keeps it, and stopping short of end
    // keeps the one that closes the line.
    return file.replace(at + 1, end - at - 1, newLine);
}

std::string allMessages(const ReadResult& result)
{
    // Joins the messages of all errors, so a case finds its own wherever it stands in the list.
    std::string out;
    for (const EditionError& e : result.errors)
        out += describe("edition.txt", e) + "\n";
    return out;
}

TEST(EditionFile, ValidEditionReadsBackByteForByte)
{
    Edition e = validEdition();
    // No final line end, and a backslash, the character that starts an escape in the file.
    e.entries[0] = "Без конца строки\r\nи \\ обратная черта";
    // The last return has no line feed after it and must not be completed or dropped.
    e.entries[1] = "Одинокий возврат\r\n\r\n\r";
    const ReadResult result = readEdition(writeEdition(e));
    ASSERT_TRUE(result.ok()) << allMessages(result);
    EXPECT_EQ(result.edition.entries, e.entries);
    EXPECT_EQ(result.edition.translators, e.translators);
}

TEST(EditionFile, FileSavedWithWindowsLineEndsAndCommentsStillReads)
{
    std::string file = "# издание\n\n" + writeEdition(validEdition());
    std::string crlf;
    // Only the line ends between entries change here; those inside a rubai are written as escapes,
    // so the entries must still compare equal.
    for (const char c : file)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // The three bytes in front are the UTF-8 byte order mark.
    const ReadResult result = readEdition("\xEF\xBB\xBF" + crlf);
    ASSERT_TRUE(result.ok()) << allMessages(result);
    EXPECT_EQ(result.edition.entries, validEdition().entries);
}

struct BrokenCase
{
    const char* name;
    // Called inside the running test, so a key that replaceLine cannot find fails the case that
    // asked for it.
    std::function<std::string()> file;
    std::string expected; // part of one error message, as describe() prints it
};

// GoogleTest finds this by argument type; without it, a failure would show the struct as raw
// bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenEdition : public ::testing::TestWithParam<BrokenCase>
{
};

TEST_P(BrokenEdition, IsRefusedNamingTheEntryAndTheFault)
{
    const ReadResult result = readEdition(GetParam().file());
    EXPECT_FALSE(result.ok());
    EXPECT_NE(allMessages(result).find(GetParam().expected), std::string::npos) << "got:\n" << allMessages(result);
}

// The cases alter copies of this: replaceLine takes the file by value.
const std::string kValid = writeEdition(validEdition());

std::string withoutRubai(int id)
{
    Edition e = validEdition();
    e.entries.erase(e.entries.begin() + (id - 1));
    return writeEdition(e);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenEdition,
    ::testing::Values(
        BrokenCase{"one_rubai_short",
                   [] { return withoutRubai(2632); },
                   "edition.txt:2679: the \"EOF\" end marker stands at entry 2632, so the book holds "
                   "2631 rubai; it must hold 2632"},
        BrokenCase{"cut_short",
                   [] { return kValid.substr(0, kValid.size() / 2); },
                   "no \"EOF\" end marker: the entries stop at entry"},
        BrokenCase{"marker_in_lower_case",
                   [] { return replaceLine(kValid, "2633", "2633\teof"); },
                   "no \"EOF\" end marker: the entries stop at entry 2642"},
        BrokenCase{"cut_inside_interface_strings",
                   [] { return kValid.substr(0, kValid.find("\n2638\t") + 1); },
                   "entry 2638 (EOF+5, Next label) is missing; it must read \"Следующее\""},
        BrokenCase{"wrong_fixed_string",
                   [] { return replaceLine(kValid, "2637", "2637\tНазад"); },
                   "entry 2637 (EOF+4, Previous label) must read \"Предыдущее\""},
        BrokenCase{"empty_about_text",
                   [] { return replaceLine(kValid, "2640", "2640\t"); },
                   "entry 2640 (EOF+7, first About text) is empty"},
        BrokenCase{"entry_after_the_book",
                   [] { return kValid + "2643\tлишнее\n"; },
                   "entry 2643 follows the last interface string"},
        BrokenCase{"gap",
                   [] { return replaceLine(kValid, "17", "# removed"); },
                   "entry 18 follows entry 16: entry 17 is missing"},
        BrokenCase{"duplicate", [] { return kValid + "5\tещё раз\n"; }, "entry 5 appears twice (first on line 52)"},
        BrokenCase{"empty_rubai", [] { return replaceLine(kValid, "9", "9\t"); }, "entry 9: the rubai is empty"},
        BrokenCase{"translator_out_of_range",
                   [] { return kValid + "T48\tИван Лишний\n"; },
                   "translator T48 is out of range: the book has T1 ... T47"},
        BrokenCase{
            "translator_missing", [] { return replaceLine(kValid, "T47", "# removed"); }, "translator T47 is missing"},
        BrokenCase{"translator_too_long",
                   [] { return replaceLine(kValid, "T3", "T3\tОчень Длинноеимяпереводчика"); },
                   "edition.txt:3: translator T3: the name has 27 characters; a name has 7 to 20"},
        BrokenCase{"not_utf8",
                   [] { return replaceLine(kValid, "12", "12\t\xCF\xF0\xE8\r\n"); },
                   "edition.txt:59: not valid UTF-8"},
        BrokenCase{"unknown_escape",
                   [] { return replaceLine(kValid, "4", "4\tслово\\tслово"); },
                   "entry 4: unknown escape \\t"},
        BrokenCase{"raw_tab_in_value",
                   [] { return replaceLine(kValid, "6", "6\tслово\tслово"); },
                   "entry 6: holds the control character U+0009"},
        BrokenCase{"line_without_key",
                   [] { return kValid + "просто строка\n"; },
                   "expected a key (T1 ... T47 or an entry id), one TAB and a value"},
        BrokenCase{"empty_file", [] { return std::string(); }, "the file holds no entries"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace edition
