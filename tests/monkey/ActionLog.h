// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace rubai::monkey {

// The walk's last fifty actions, kept in fixed buffers so that a crash handler can print them
// without taking memory or locks.
class ActionLog
{
public:
    static constexpr int kKept = 50;

    void setSeed(unsigned long long seed) { std::snprintf(m_seed, sizeof m_seed, "%llu", seed); }

    void note(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        char* line = m_lines[m_count % kKept].data();
        const int at = std::snprintf(line, kLine, "%8llu  ", m_count + 1);
        va_list arguments;
        va_start(arguments, format);
        std::vsnprintf(line + at, kLine - static_cast<std::size_t>(at), format, arguments);
        va_end(arguments);
        ++m_count;
        if (m_trace)
            std::fprintf(stderr, "%s\n", line);
    }

    unsigned long long count() const { return m_count; }
    // Every action printed as it is noted, to follow a replay past the last fifty.
    void setTrace(bool trace) { m_trace = trace; }

    // Safe in a signal handler: write() only.
    void dump(const char* why) const
    {
        say("\nrandom walk: ");
        say(why);
        say("\nseed ");
        say(m_seed);
        say(" (replay: make monkey MONKEY_SEED=");
        say(m_seed);
        say("); the last actions, the last one at the end:\n");
        const unsigned long long first = m_count > kKept ? m_count - kKept : 0;
        for (unsigned long long i = first; i < m_count; ++i) {
            say(m_lines[i % kKept].data());
            say("\n");
        }
    }

private:
    static constexpr std::size_t kLine = 240;
    static void say(const char* text)
    {
        const ssize_t written = ::write(STDERR_FILENO, text, std::strlen(text));
        (void)written;
    }

    char m_seed[24] = "?";
    std::array<std::array<char, kLine>, kKept> m_lines{};
    unsigned long long m_count = 0;
    bool m_trace = false;
};

} // namespace rubai::monkey
