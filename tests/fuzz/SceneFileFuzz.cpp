// The scene file loader. Input: a scene file. It is loaded from an asset folder of its own that also
// holds the game's scenes, scene pieces and templates, so includes reach real files. Beyond not crashing, a
// scene it accepts has no key twice in one object: there the last one would win without a word.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/Log.h"
#include "tests/fuzz/AssetFolder.h"

using namespace engine;

namespace {

// The first key that appears twice in one object, or empty.
std::string RepeatedKey(const std::uint8_t* data, std::size_t size) {
    std::vector<std::set<std::string>> open;
    std::string repeated;
    auto watch = [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (event == Event::object_start) open.emplace_back();
        if (event == Event::object_end) open.pop_back();
        if (event == Event::key && !open.back().insert(parsed.get<std::string>()).second && repeated.empty())
            repeated = parsed.get<std::string>();
        return true;
    };
    static_cast<void>(nlohmann::json::parse(data, data + size, watch, false));
    return repeated;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const AssetFolder folder("pustosh-fuzz-scene-");
    {
        std::ofstream out(folder.Root() / "scenes" / "Fuzz.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Log::Capture quiet;
    Engine engine;
    AssetLoader::Install(engine, folder.Root());
    std::vector<std::string> problems;
    const bool accepted = SceneLoader(folder.Root()).Load(engine, "Fuzz", problems) != nullptr;
    if (const std::string key = accepted ? RepeatedKey(data, size) : ""; !key.empty()) {
        std::fprintf(stderr, "a scene with the key '%s' twice in one object was accepted\n", key.c_str());
        std::abort();
    }
    return 0;
}
