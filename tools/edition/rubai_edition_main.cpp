// SPDX-License-Identifier: GPL-3.0-or-later
// rubai-edition: checks an edition file, or checks it and writes the C++ source that
// compiles it into the program.
//   rubai-edition check FILE
//   rubai-edition compile FILE OUTPUT.cpp

#include "EditionFile.h"
#include "EditionSource.h"
#include "Utf8.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

namespace {

// Command-line front end: reads the edition file, has it checked, prints the faults or a summary,
// and for compile writes the generated source. Nothing is generated from an edition with faults.
// The exit code is 0 on success, 1 when a file or the edition fails, and 2 for wrong arguments.
// The limit here shortens only the printed list; the remainder is given as a number.
constexpr std::size_t kMaxReportedErrors = 25;

std::optional<std::string> readFile(const std::string& path)
{
    // Binary mode keeps line ends as they are, which matters for the comparison with the generated
    // source as well.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int usage()
{
    std::cerr << "usage: rubai-edition check FILE\n"
                 "       rubai-edition compile FILE OUTPUT.cpp\n";
    return 2;
}

// Prints the faults and returns false, or the summary and true.
bool report(const std::string& path, const edition::ReadResult& result, bool summary)
{
    if (!result.ok()) {
        std::cerr << path << ": this is not a usable edition of the book:\n";
        for (std::size_t i = 0; i < result.errors.size() && i < kMaxReportedErrors; ++i)
            std::cerr << "  " << edition::describe(path, result.errors[i]) << "\n";
        if (result.errors.size() > kMaxReportedErrors)
            std::cerr << "  ... and " << result.errors.size() - kMaxReportedErrors << " more\n";
        return false;
    }
    if (summary) {
        std::size_t chars = 0;
        // Indexing without a bounds check relies on ok() above: a faultless result has the marker
        // right after the 2632 rubai. The marker and the interface strings are not counted.
        for (int id = 1; id <= edition::kRubaiCount; ++id)
            chars += edition::characterCount(result.edition.entries[static_cast<std::size_t>(id - 1)]);
        std::cout << path << ": " << edition::kRubaiCount << " rubai (" << chars << " characters), \"EOF\" at entry "
                  << edition::kRubaiCount + 1 << ", " << edition::kInterfaceStringCount << " interface strings, "
                  << edition::kTranslatorCount << " translators: OK\n";
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return usage();
    const std::string command = argv[1];
    const std::string path = argv[2];
    // The argument count must match the command exactly, so argv[3] exists whenever compile gets
    // past this point.
    if (!((command == "check" && argc == 3) || (command == "compile" && argc == 4)))
        return usage();

    const auto bytes = readFile(path);
    if (!bytes) {
        std::cerr << path << ": cannot read the edition file\n";
        return 1;
    }
    const edition::ReadResult result = edition::readEdition(*bytes);
    // Only check asks for the summary; compile prints nothing when it succeeds.
    if (!report(path, result, command == "check"))
        return 1;
    if (command == "check")
        return 0;

    const std::string output = argv[3];
    const std::string source = edition::toCppSource(result.edition, path);
    // Leave an unchanged file alone so the program is not rebuilt for nothing.
    if (readFile(output) == source)
        return 0;
    // An output file that doesn't exist yet reads as nothing, which is unequal to any source, so
    // the first run gets here and creates it.
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << source;
    if (!out) {
        std::cerr << output << ": cannot write the generated source\n";
        return 1;
    }
    return 0;
}
