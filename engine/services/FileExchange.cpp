/*
 * Hands a text out under a file name and brings one back, through installed functions or, without
 * them, through files in a folder. The two directions are chosen separately: Offer looks only at
 * give_, Ask only at take_. The folder way needs SetFolder first; until then writing gives an
 * error and reading reports that there is no file. Offer returns its outcome, while Ask passes it
 * to the callback, which the folder way calls before Ask returns.
 */
#include "engine/services/FileExchange.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

FileExchange& FileExchange::Shared() {
    static FileExchange shared;
    return shared;
}

void FileExchange::SetWay(Give give, Take take) {
    give_ = std::move(give);
    take_ = std::move(take);
}

std::optional<std::string> FileExchange::Offer(const std::string& name, const std::string& text,
                                               std::string& error) {
    return give_ ? give_(name, text, error) : WriteToFolder(name, text, error);
}

void FileExchange::Ask(const std::string& name, Taken taken) {
    if (take_)
        take_(name, std::move(taken));
    else
        ReadFromFolder(name, taken);
}

std::optional<std::string> FileExchange::WriteToFolder(const std::string& name, const std::string& text,
                                                       std::string& error) const {
    if (folder_.empty()) {
        error = "there is no data folder";
        return std::nullopt;
    }
    // Written beside and renamed over: an earlier file is replaced whole or not at all.
    const fs::path file = folder_ / name;
    // The ending is added to the whole name, so "a.json" is written as "a.json.partial". It lies
    // in the same folder, which lets the rename replace the file in one step.
    fs::path partial = file;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        // Closed before the test, because buffered bytes may only be written, and fail, at this
        // point.
        out.close();
        if (!out) {
            error = "cannot write " + partial.string();
            std::error_code ignored;
            fs::remove(partial, ignored);
            return std::nullopt;
        }
    }
    std::error_code failed;
    fs::rename(partial, file, failed);
    if (failed) {
        error = "cannot write " + file.string() + " (" + failed.message() + ")";
        fs::remove(partial, failed);
        return std::nullopt;
    }
    return file.string();
}

void FileExchange::ReadFromFolder(const std::string& name, const Taken& taken) const {
    const fs::path file = folder_ / name;
    std::error_code failed;
    const auto size = fs::file_size(file, failed);
    // With no folder set, the path is the bare name and could match a file in the working folder,
    // so an empty folder is refused whatever file_size found. On failure size holds no real
    // length, so this test comes before the limit.
    if (folder_.empty() || failed) {
        taken(std::nullopt, "there is no file " + file.string());
        return;
    }
    if (size > kMaxBytes) {
        taken(std::nullopt, file.string() + " is too large for a saved game");
        return;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    if (in.bad()) {
        taken(std::nullopt, "cannot read " + file.string());
        return;
    }
    taken(std::move(text), {});
}

}  // namespace engine
