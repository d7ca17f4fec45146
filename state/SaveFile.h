#pragma once
// The whole saved game as one file, to take to another phone or browser: the settings panel exports
// it (natively into the data folder, in a browser as a download) and imports one (from the data folder,
// or the browser's file picker). An import is checked whole before anything changes, asks first, and
// keeps the game it replaces as a generation.
//
// The file: {"game": "Pustosh", "version": 2, "savedAt": 1766664000, "keys": {"Hero": "{...}", ...}}
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/prefs/KeysText.h"
#include "engine/reflect/ClassDescription.h"

class PlayerData;

class SaveFile : public engine::Component {
public:
    static constexpr const char* kFileName = "pustosh-save.json";

    // The scene's saving: stopped before an imported game replaces the live one, so no autosave of the
    // game on screen lands over it.
    engine::Ref<PlayerData> hero;

    void Export();
    void Import();

    static std::string Write(const engine::KeysText::Keys& keys, std::int64_t savedAt);
    // The keys of a file this game can read, or nothing with the reason.
    static std::optional<engine::KeysText::Keys> Read(std::string_view text, std::string& error);

    static void Describe(engine::ClassDescription<SaveFile>& d);

private:
    void SaveIfWhole();
    void Imported(const std::optional<std::string>& text, const std::string& error);
    void Replace(const engine::KeysText::Keys& keys);
    void Tell(const std::string& titleRus, const std::string& titleEng, const std::string& text);
};
