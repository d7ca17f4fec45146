// Writes the game's sounds and music from the manifest: <out>/Sounds/<name>.wav and <out>/Music/<name>.wav.
// With a third folder, each piece of music goes there too as 16-bit PCM with a margin of its own other
// end on both sides, for the web page's encoder: <pcm dir>/<name>.wav.
// Usage: pustosh_synth <manifest json> <out dir> [<pcm dir>]
// Every problem in the manifest is listed before anything is written, and then the run fails.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/synth/RecipeBook.h"
#include "tools/synth/WavWriter.h"

namespace {

struct Job {
    std::filesystem::path file;
    const synth::RecipeBook::Recipe* recipe;
    std::string name;
    bool music;
};

// A name becomes a file name, so it may not climb out of its folder.
bool PlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

std::vector<Job> Plan(const nlohmann::json& manifest, const std::filesystem::path& out,
                      std::vector<std::string>& problems) {
    std::vector<Job> jobs;
    if (!manifest.is_object()) {
        problems.push_back("the manifest is not an object");
        return jobs;
    }
    for (const char* section : {"Sounds", "Music"}) {
        const auto entries = manifest.find(section);
        if (entries == manifest.end()) continue;
        if (!entries->is_object()) {
            problems.push_back(std::string(section) + " is not an object");
            continue;
        }
        for (const auto& [name, recipeName] : entries->items()) {
            const std::string where = std::string(section) + "/" + name;
            const auto* recipe =
                recipeName.is_string() ? synth::RecipeBook::Find(recipeName.get<std::string>()) : nullptr;
            if (!PlainFileName(name))
                problems.push_back(where + ": not a plain file name");
            else if (!recipe)
                problems.push_back(where + ": no recipe " + recipeName.dump());
            else
                jobs.push_back(
                    {out / section / (name + ".wav"), recipe, name, std::string(section) == "Music"});
        }
    }
    return jobs;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: pustosh_synth <manifest json> <out dir> [<pcm dir>]\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    const nlohmann::json manifest = nlohmann::json::parse(in, nullptr, false);
    if (manifest.is_discarded()) {
        std::cerr << "pustosh_synth: cannot read " << argv[1] << " as JSON\n";
        return 1;
    }
    std::vector<std::string> problems;
    const std::vector<Job> jobs = Plan(manifest, argv[2], problems);
    for (const std::string& p : problems)
        std::cerr << "pustosh_synth: " << p << '\n';
    if (!problems.empty()) return 1;

    const std::filesystem::path pcmDir = argc == 4 ? argv[3] : "";
    for (const Job& job : jobs) {
        std::error_code error;
        std::filesystem::create_directories(job.file.parent_path(), error);
        const synth::Clip clip = synth::RecipeBook::Render(*job.recipe);
        if (error || !synth::WavWriter::Save(clip, job.file)) {
            std::cerr << "pustosh_synth: cannot write " << job.file << '\n';
            return 1;
        }
        if (!job.music || pcmDir.empty()) continue;
        const auto pcm = pcmDir / (job.name + ".wav");
        std::filesystem::create_directories(pcmDir, error);
        if (error || !synth::WavWriter::SavePcm(clip.Wrapped(synth::WavWriter::kLoopMargin), pcm)) {
            std::cerr << "pustosh_synth: cannot write " << pcm << '\n';
            return 1;
        }
    }
    std::cout << "pustosh_synth: " << jobs.size() << " files\n";
    return 0;
}
