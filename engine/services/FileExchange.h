#pragma once
// Files the player takes out of the game and brings back in: natively, files in a folder (the data
// folder), where a file manager or a cable reaches them; in a browser, a download and the file picker,
// which the web page sets as the way. Main thread only; an answer always comes on the main thread.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class FileExchange {
public:
    // Larger files are refused unread: no saved game comes near it.
    static constexpr std::size_t kMaxBytes = std::size_t{4} * 1024 * 1024;

    // Where it went (a path, or the browser's downloads), or nothing with the reason in `error`.
    using Give = std::function<std::optional<std::string>(const std::string& name, const std::string& text,
                                                          std::string& error)>;
    // The file's text, or nothing with the reason (none chosen, unreadable, too large).
    using Taken = std::function<void(std::optional<std::string> text, const std::string& error)>;
    using Take = std::function<void(const std::string& name, Taken taken)>;

    static FileExchange& Shared();

    // The folder of the native way.
    void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    // Another way (the browser's); empty functions put the native way back.
    void SetWay(Give give, Take take);

    std::optional<std::string> Offer(const std::string& name, const std::string& text, std::string& error);
    // Natively answers at once; the browser answers once the player has picked a file, or never when
    // the picker is closed without one.
    void Ask(const std::string& name, Taken taken);

private:
    std::optional<std::string> WriteToFolder(const std::string& name, const std::string& text,
                                             std::string& error) const;
    void ReadFromFolder(const std::string& name, const Taken& taken) const;

    std::filesystem::path folder_;
    Give give_;
    Take take_;
};

}  // namespace engine
