/*
 * Writes log entries to standard error and an optional file, or into a capture while one is
 * active. One mutex guards the file, the current capture and the captured lines, so entries from
 * several threads do not mix. Captures are chained through previous_: the newest gets the lines,
 * and its end brings back the one before, so they must end in the reverse order of their creation.
 */
#include "engine/services/Log.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>

#include "engine/services/ControlCharacters.h"

namespace engine {

namespace {
// Built on first use, so static initialisers in other source files can already log.
std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}
// The limit counts only the bytes kept from the text; the ellipsis and the note come on top.
std::string Marked(std::string_view text, std::size_t length) {
    if (text.size() <= length) return std::string(text);
    return CutText(text, length) + " (cut, " + std::to_string(text.size()) + " bytes in all)";
}
std::unique_ptr<std::ofstream>& LogFile() {
    static std::unique_ptr<std::ofstream> file;
    return file;
}
}  // namespace

Log::Capture*& Log::CurrentCapture() {
    static Capture* current = nullptr;
    return current;
}

std::string Log::Value(std::string_view text) {
    return Marked(text, kValueLength);
}

void Log::Write(std::string_view text) {
    // Names in entries come from outside (hero names, files, saves): one entry stays one line, and
    // one that a value from outside made huge stays short.
    std::string line = EscapeControlCharacters(text);
    // Measured after escaping, where one control byte becomes four characters: 600 of them make
    // 2400, over the limit of 2000, and the note then says 2400 bytes.
    if (line.size() > kMaxEntry) line = Marked(line, kMaxEntry);
    std::lock_guard lock(LogMutex());
    if (Capture* c = CurrentCapture()) {
        c->lines_.push_back(line);
        return;
    }
    std::cerr << line << '\n';
    if (auto& file = LogFile()) *file << line << '\n' << std::flush;
}

void Log::SetFile(const std::string& path) {
    std::lock_guard lock(LogMutex());
    auto file = std::make_unique<std::ofstream>(path, std::ios::app);
    if (*file) {
        // Replaced only once the new file is open, so a failed attempt leaves the earlier file in
        // use.
        LogFile() = std::move(file);
    } else {
        // Goes straight to standard error, because Write would lock the mutex already held here
        // and std::mutex cannot be locked twice by one thread.
        std::cerr << "Log: cannot open " << path << " for writing\n";
    }
}

Log::Capture::Capture() {
    std::lock_guard lock(LogMutex());
    previous_ = CurrentCapture();
    CurrentCapture() = this;
}

Log::Capture::~Capture() {
    std::lock_guard lock(LogMutex());
    CurrentCapture() = previous_;
}

std::vector<std::string> Log::Capture::Lines() const {
    std::lock_guard lock(LogMutex());
    return lines_;
}

void Log::Capture::Clear() {
    std::lock_guard lock(LogMutex());
    lines_.clear();
}

bool Log::Capture::Contains(std::string_view fragment) const {
    std::lock_guard lock(LogMutex());
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

int Log::Capture::Count(std::string_view fragment) const {
    std::lock_guard lock(LogMutex());
    int n = 0;
    for (const auto& l : lines_)
        n += l.find(fragment) != std::string::npos;
    return n;
}

}  // namespace engine
