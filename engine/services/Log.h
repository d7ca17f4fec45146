#pragma once
// The debug log: one line per entry, to standard error and, once a data folder is known, to a file there.
// Control characters and bytes that are not UTF-8 in an entry are written as \xNN, so it stays one line.
// Tests capture the lines with Log::Capture.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
public:
    // An entry longer than kMaxEntry is cut there, marked as cut.
    static void Write(std::string_view line);
    // A value from outside data (a name, a key) as an entry shows it: its first kValueLength
    // characters, marked as cut with its whole size, so a huge one never fills the log.
    static std::string Value(std::string_view text);
    static constexpr std::size_t kValueLength = 200;
    static constexpr std::size_t kMaxEntry = 2000;

    // Appends every line to this file as well (the data folder's log).
    static void SetFile(const std::string& path);

    // While alive, lines are collected here and not printed.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        // A copy, taken under the log's lock: loading threads may write while a test reads.
        std::vector<std::string> Lines() const;
        bool Contains(std::string_view fragment) const;
        // Lines holding the fragment (a line holding it twice counts once).
        int Count(std::string_view fragment) const;
        void Clear();

    private:
        friend class Log;
        std::vector<std::string> lines_;
        Capture* previous_ = nullptr;
    };

private:
    static Capture*& CurrentCapture();
};

}  // namespace engine
