// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditionFile.h"

#include "Utf8.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <optional>

namespace edition {
namespace {

// Turns the text of a book edition into an Edition plus a list of faults, and writes an Edition
// back in the same format. Lines go first into two maps keyed by number, one for entries and one
// for translators, each value with the line it came from. The checks then walk those maps in
// number order, copy the texts into vectors and judge gaps, the end marker, the strings after it
// and the name lengths. A fault is recorded and work goes on where it can, so one run can report
// many mistakes; callers must look at ok() before using the texts.
constexpr int kMaxId = 100000; // far above any real book; keeps the numbers sane

// Keeps the line beside the text so that checks made after the whole file is read can still point
// at the right place.
struct Value
{
    std::string text;
    int line = 0;
};

std::string entryName(int id) { return "entry " + std::to_string(id); }
std::string translatorName(int n) { return "translator T" + std::to_string(n); }

std::optional<int> parseNumber(std::string_view digits)
{
    // A leading zero is refused so that one number has one spelling: 7 is a key, 07 is not.
    if (digits.empty() || digits.front() == '0')
        return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops quietly at the first character it can't use, so for "12x" it yields 12 with
    // end at the x; only the comparison with the end of the key rejects that. A number too big for
    // int shows up in ec.
    if (ec != std::errc{} || end != digits.data() + digits.size() || value > kMaxId)
        return std::nullopt;
    return value;
}

// Undoes the escapes of a value; nothing when it holds an unknown escape.
std::optional<std::string> unescape(std::string_view raw, std::string& fault)
{
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            out += raw[i];
            continue;
        }
        // This test must come before the ++i below, which would otherwise read past the end of the
        // value.
        if (i + 1 == raw.size()) {
            fault = "a lone backslash ends the value (write \\\\ for a backslash)";
            return std::nullopt;
        }
        switch (raw[++i]) {
        case 'r': out += '\r'; break;
        case 'n': out += '\n'; break;
        case '\\': out += '\\'; break;
        default:
            fault = std::string("unknown escape \\") + raw[i] + " (only \\r, \\n and \\\\ are known)";
            return std::nullopt;
        }
    }
    return out;
}

std::optional<std::string> controlCharacterFault(const std::string& text)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Works on the unsigned byte because UTF-8 bytes from 0x80 up are negative where char is
        // signed and would pass for control characters. CR and LF are let through since unescaping
        // has already produced them; a second TAB on a line ends up here as U+0009.
        if ((byte < 0x20 && c != '\r' && c != '\n') || byte == 0x7F) {
            char code[8];
            std::snprintf(code, sizeof code, "%02X", byte);
            return std::string("holds the control character U+00") + code;
        }
    }
    return std::nullopt;
}

// Holds the state of one reading. The bytes are only viewed, so they must outlive the call to
// run(), and run() moves the result out, so a Reader serves for one run.
class Reader
{
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

    ReadResult run()
    {
        // Left in place, the mark would become part of the first line's key or hide its '#'.
        if (m_bytes.substr(0, 3) == "\xEF\xBB\xBF")
            m_bytes.remove_prefix(3); // tolerate a byte-order mark left by an editor
        // Both checks need the filled maps, so reading comes first. Faults are listed in the order
        // of these three steps, not sorted by line.
        readLines();
        checkEntries();
        checkTranslators();
        return std::move(m_result);
    }

private:
    void fail(int line, std::string message) { m_result.errors.push_back({line, std::move(message)}); }

    void readLines()
    {
        int lineNo = 0;
        std::size_t start = 0;
        while (start < m_bytes.size()) {
            std::size_t end = m_bytes.find('\n', start);
            if (end == std::string_view::npos)
                end = m_bytes.size();
            std::string_view line = m_bytes.substr(start, end - start);
            // For a last line without a newline this is one past the size, which ends the loop
            // just as well. A newline at the very end adds no extra empty line.
            start = end + 1;
            ++lineNo;
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1); // a file saved with CR LF line ends
            readLine(lineNo, line);
        }
    }

    void readLine(int lineNo, std::string_view line)
    {
        // Blank and comment lines were already counted by the caller, so reported numbers match
        // what an editor shows. Comments skip the UTF-8 check too.
        if (line.empty() || line.front() == '#')
            return;
        if (const auto bad = firstInvalidUtf8(line)) {
            fail(lineNo,
                 "not valid UTF-8 (byte " + std::to_string(*bad + 1) +
                     " of the line); the edition must be saved as UTF-8");
            return;
        }
        // Only the first TAB separates. An empty value, as in "5" and a TAB, is accepted here and
        // judged later by the checks.
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            fail(lineNo, "expected a key (T1 ... T47 or an entry id), one TAB and a value");
            return;
        }
        const std::string_view key = line.substr(0, tab);
        // "T12" goes to translator 12 and "12" to entry 12; the two number ranges are independent.
        const bool isTranslator = !key.empty() && key.front() == 'T';
        const auto number = parseNumber(isTranslator ? key.substr(1) : key);
        if (!number) {
            fail(lineNo, "unknown key \"" + std::string(key) + "\" (expected T1 ... T47 or an entry id)");
            return;
        }
        const std::string name = isTranslator ? translatorName(*number) : entryName(*number);
        std::string fault;
        auto text = unescape(line.substr(tab + 1), fault);
        if (!text) {
            fail(lineNo, name + ": " + fault);
            return;
        }
        if (const auto control = controlCharacterFault(*text)) {
            fail(lineNo, name + ": " + *control);
            return;
        }
        auto& target = isTranslator ? m_translators : m_entries;
        // try_emplace leaves an existing value alone, so the first occurrence stays and the
        // message can name its line through it.
        const auto [it, added] = target.try_emplace(*number, Value{std::move(*text), lineNo});
        if (!added)
            fail(lineNo, name + " appears twice (first on line " + std::to_string(it->second.line) + ")");
    }

    void checkTranslators()
    {
        for (const auto& [n, value] : m_translators) {
            if (n > kTranslatorCount) {
                fail(value.line,
                     translatorName(n) + " is out of range: the book has T1 ... T" + std::to_string(kTranslatorCount));
                continue;
            }
            // Counts code points, not bytes: a Cyrillic letter takes two bytes but counts once.
            const auto length = static_cast<int>(characterCount(value.text));
            if (length < kMinTranslatorNameLength || length > kMaxTranslatorNameLength)
                fail(value.line,
                     translatorName(n) + ": the name has " + std::to_string(length) + " characters; a name has " +
                         std::to_string(kMinTranslatorNameLength) + " to " + std::to_string(kMaxTranslatorNameLength));
        }
        std::vector<int> missing;
        for (int n = 1; n <= kTranslatorCount; ++n) {
            // A missing number shifts the later names down by one, so translators[0] is sure to
            // hold T1 only when nothing is missing. The fault recorded below marks such a result
            // as unusable.
            if (!m_translators.contains(n))
                missing.push_back(n);
            else
                m_result.edition.translators.push_back(m_translators.at(n).text);
        }
        if (missing.size() == 1)
            fail(0, translatorName(missing.front()) + " is missing");
        else if (!missing.empty())
            fail(0, "translators " + numberRanges(missing) + " are missing");
    }

    // "T2 ... T5, T9" for 2, 3, 4, 5, 9.
    static std::string numberRanges(const std::vector<int>& numbers)
    {
        std::string out;
        for (std::size_t i = 0; i < numbers.size();) {
            std::size_t j = i;
            // Needs ascending numbers. For 2, 3, 4, 5, 9 the first pass moves j from 0 to 3 and
            // the next starts at index 4, where 9 stands alone.
            while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1)
                ++j;
            out += (out.empty() ? "T" : ", T") + std::to_string(numbers[i]);
            if (j > i)
                out += " ... T" + std::to_string(numbers[j]);
            i = j + 1;
        }
        return out;
    }

    void checkEntries()
    {
        if (m_entries.empty()) {
            fail(0, "the file holds no entries");
            return;
        }
        // The store is a table without gaps: ids 1, 2, 3, ... up to the last one.
        int expected = 1;
        for (const auto& [id, value] : m_entries) {
            // The map yields ids in ascending order, so the first mismatch is the first gap: with
            // 1, 2, 4 it reports that entry 4 follows entry 2. Checking stops there because the
            // positions below rely on id N sitting at index N - 1, and at(id) would throw for an
            // absent id.
            if (id != expected) {
                fail(value.line,
                     entryName(id) + " follows " +
                         (expected == 1 ? std::string("the start of the book") : entryName(expected - 1)) + ": " +
                         entryName(expected) + " is missing");
                return;
            }
            m_result.edition.entries.push_back(value.text);
            ++expected;
        }
        const auto& entries = m_result.edition.entries;
        const int last = static_cast<int>(entries.size());

        int eofId = 0;
        // The first entry that reads exactly as the marker wins; eofId also ends the loop, and 0
        // means not found.
        for (int id = 1; id <= last && eofId == 0; ++id) {
            if (entries[static_cast<std::size_t>(id - 1)] == kEndMarker)
                eofId = id;
        }
        if (eofId == 0) {
            fail(0, "no \"EOF\" end marker: the entries stop at " + entryName(last) + " (is the file cut short?)");
            return;
        }
        // The marker is expected at entry 2633, right after 2632 rubai. A wrong count doesn't stop
        // the checks, since what follows is measured from where the marker really stands.
        if (eofId - 1 != kRubaiCount)
            fail(m_entries.at(eofId).line,
                 "the \"EOF\" end marker stands at " + entryName(eofId) + ", so the book holds " +
                     std::to_string(eofId - 1) + " rubai; it must hold " + std::to_string(kRubaiCount));
        for (int id = 1; id < eofId; ++id) {
            if (entries[static_cast<std::size_t>(id - 1)].empty())
                fail(m_entries.at(id).line, entryName(id) + ": the rubai is empty");
        }
        for (const InterfaceString& s : kInterfaceStrings) {
            const int id = eofId + s.offset;
            const std::string name =
                entryName(id) + " (EOF+" + std::to_string(s.offset) + ", " + std::string(s.role) + ")";
            if (id > last) {
                fail(0,
                     name + " is missing" +
                         (s.fixedText.empty() ? std::string() : "; it must read \"" + std::string(s.fixedText) + "\""));
                continue;
            }
            const std::string& text = entries[static_cast<std::size_t>(id - 1)];
            if (!s.fixedText.empty() && text != s.fixedText)
                fail(m_entries.at(id).line, name + " must read \"" + std::string(s.fixedText) + "\"");
            else if (text.empty())
                fail(m_entries.at(id).line, name + " is empty");
        }
        // With the marker at 2633 the last permitted entry is 2642. Only the first surplus entry
        // is reported, however many follow.
        const int lastAllowed = eofId + kInterfaceStringCount;
        if (last > lastAllowed)
            fail(m_entries.at(lastAllowed + 1).line,
                 entryName(lastAllowed + 1) + " follows the last interface string; the book ends at " +
                     entryName(lastAllowed));
    }

    std::string_view m_bytes;
    std::map<int, Value> m_entries;
    std::map<int, Value> m_translators;
    ReadResult m_result;
};

} // namespace

// The result owns copies of the texts, so the caller may release the bytes afterwards.
ReadResult readEdition(std::string_view fileBytes) { return Reader(fileBytes).run(); }

std::string describe(std::string_view fileName, const EditionError& error)
{
    std::string out(fileName);
    if (error.line > 0)
        out += ":" + std::to_string(error.line);
    return out + ": " + error.message;
}

// Covers exactly the three escapes that unescape knows; a new one has to be added to both. A raw
// newline would split a value into two lines, and a raw CR at its end would be dropped as part of
// the line end.
std::string escapeValue(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 16);
    for (const char c : text) {
        switch (c) {
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
    return out;
}

// Numbers come from the positions, starting at 1. Nothing is checked, so a faulty edition is
// written as it stands and its faults appear when it is read.
std::string writeEdition(const Edition& edition)
{
    std::string out;
    for (std::size_t i = 0; i < edition.translators.size(); ++i)
        out += "T" + std::to_string(i + 1) + "\t" + escapeValue(edition.translators[i]) + "\n";
    for (std::size_t i = 0; i < edition.entries.size(); ++i)
        out += std::to_string(i + 1) + "\t" + escapeValue(edition.entries[i]) + "\n";
    return out;
}

} // namespace edition
