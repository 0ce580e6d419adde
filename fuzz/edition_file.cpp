// SPDX-License-Identifier: GPL-3.0-or-later
// The edition loader of the build tool: any bytes give a result, with faults on lines that
// exist; a text escaped for the file reads back as it was; an edition that loads compiles to
// source and survives being written out and read again.
//
// Input: an edition file's bytes. A whole book is far larger than a fuzzer's inputs, so the
// usable-edition path is mostly left to the tests; the faults' paths are what runs here.

#include "EditionFile.h"
#include "EditionSource.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void fail(const char* what, const std::string& detail = {})
{
    std::fprintf(stderr, "FUZZ FINDING: %s\n%s\n", what, detail.c_str());
    std::abort();
}

std::size_t lineCount(std::string_view bytes)
{
    std::size_t lines = 0;
    for (const char c : bytes)
        lines += c == '\n' ? 1 : 0;
    return lines + (bytes.empty() || bytes.back() == '\n' ? 0 : 1);
}

// A text that made it into the edition, escaped and read as the only entry of a file.
void checkEscapeReadsBack(const std::string& text)
{
    const edition::ReadResult again = edition::readEdition("1\t" + edition::escapeValue(text) + "\n");
    if (again.edition.entries.size() != 1 || again.edition.entries.front() != text)
        fail("an escaped text reads back otherwise", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const edition::ReadResult result = edition::readEdition(bytes);
    const std::size_t lines = lineCount(bytes);
    for (const edition::EditionError& error : result.errors) {
        if (error.line < 0 || static_cast<std::size_t>(error.line) > lines)
            fail("a fault is reported on a line the file does not have", error.message);
        if (edition::describe("edition.txt", error).empty())
            fail("a fault is described by nothing");
    }
    for (std::size_t i = 0; i < result.edition.entries.size() && i < 4; ++i)
        checkEscapeReadsBack(result.edition.entries[i]);
    if (!result.ok())
        return 0;

    if (edition::toCppSource(result.edition, "edition.txt").empty())
        fail("a usable edition compiles to nothing");
    const edition::ReadResult again = edition::readEdition(edition::writeEdition(result.edition));
    if (!again.ok() || again.edition.entries != result.edition.entries ||
        again.edition.translators != result.edition.translators)
        fail("a usable edition written out reads back otherwise");
    return 0;
}
