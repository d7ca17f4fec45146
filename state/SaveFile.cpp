/*
 * Moves the store's keys out to a JSON file and back in. Export refreshes the store, wraps its
 * keys in a small header and offers the result. Import runs in stages: the text arrives in a
 * callback, is parsed and checked whole, the player confirms, and only then does Replace change
 * the store and reload the scene. Both callbacks hold a reference to this component and test it,
 * since it may be gone by the time they run.
 */
#include "state/SaveFile.h"

#include <ctime>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/reflect/JsonText.h"
#include "engine/services/FileExchange.h"
#include "engine/services/Log.h"
#include "inventory/Inventory.h"
#include "state/HeroText.h"
#include "state/PlayerData.h"
#include "state/SaveGenerations.h"
#include "state/SavedGame.h"
#include "windows/ConfirmMessage.h"
#include "windows/Messager.h"

namespace {
const engine::ClassRegistrar<SaveFile> registrar("SaveFile");

constexpr const char* kGame = "Pustosh";

bool Russian() {
    return PlayerData::data.IsRussian();
}
}  // namespace

std::string SaveFile::Write(const engine::KeysText::Keys& keys, std::int64_t savedAt) {
    // The ordered type keeps insertion order, so the header fields stand before the keys in the
    // file.
    nlohmann::ordered_json file;
    file["game"] = kGame;
    file["version"] = engine::PreferenceStore::kFormatVersion;
    file["savedAt"] = savedAt;
    file["keys"] = engine::KeysText::ToJson(keys);
    return engine::JsonText::Dump(file);
}

std::optional<engine::KeysText::Keys> SaveFile::Read(std::string_view text, std::string& error) {
    nlohmann::json file;
    if (!engine::JsonText::Parse(text, file, error)) return std::nullopt;
    // The object test comes first because value() throws on anything else. A missing name reads as
    // empty and is refused.
    if (!file.is_object() || file.value("game", "") != kGame) {
        error = "it is not a saved game of this game";
        return std::nullopt;
    }
    const auto version = file.find("version");
    // Only a whole number from 1 up will do: "2" in quotes, 2.0 and 0 are all refused.
    if (version == file.end() || !version->is_number_integer() || *version < 1) {
        error = "it names no save format";
        return std::nullopt;
    }
    // Older formats go on to the key reader. If the current format is 2, files marked 1 and 2 pass
    // and one marked 3 is refused.
    if (*version > engine::PreferenceStore::kFormatVersion) {
        error = "a newer version of the game wrote it (save format " + version->dump() + ")";
        return std::nullopt;
    }
    const auto keys = file.find("keys");
    if (keys == file.end()) {
        error = "it holds no keys";
        return std::nullopt;
    }
    return engine::KeysText::FromJson(*keys, error);
}

void SaveFile::SaveIfWhole() {
    // The game as it is this moment, unless an item is on its way into the bag: then the last whole save.
    if (hero && !(PlayerData::data.inventory && PlayerData::data.inventory->AddsWaiting())) hero->SaveAll();
}

void SaveFile::Export() {
    // The file is built from the store's keys and not from the live record, so the store has to be
    // brought up to date first.
    SaveIfWhole();
    engine::PreferenceStore& prefs = GetEngine().Prefs();
    std::string error;
    const auto where =
        engine::FileExchange::Shared().Offer(kFileName, Write(prefs.All(), std::time(nullptr)), error);
    if (where) {
        Tell("Игра в файле", "Game saved to a file", *where);
    } else {
        engine::Log::Write("SaveFile: the export was not written (" + error + ")");
        Tell("Файл не записан", "File not written", error);
    }
}

void SaveFile::Import() {
    engine::Ref<SaveFile> self(this);
    engine::FileExchange::Shared().Ask(
        kFileName, [self](const std::optional<std::string>& text, const std::string& error) {
            if (self) self->Imported(text, error);
        });
}

void SaveFile::Imported(const std::optional<std::string>& text, const std::string& error) {
    // Holds the exchange's own reason for when no text came; a failed read or check puts its
    // reason here instead.
    std::string why = error;
    std::optional<engine::KeysText::Keys> keys;
    if (text) keys = Read(*text, why);
    SavedGame::Checked checked;
    if (keys) checked = SavedGame::Check(*keys);
    // A file can parse and still hold a record or an item that does not restore, so both tests
    // must pass before the player is asked. Nothing has been changed up to this point.
    if (!keys || !checked.problems.empty()) {
        if (keys) why = checked.problems.front();
        engine::Log::Write("SaveFile: the file was not imported (" + why + ")");
        Tell("Файл не подходит", "File refused", why);
        return;
    }
    engine::Ref<SaveFile> self(this);
    const bool russian = Russian();
    // The level and rubles come from the checked file, not from the live game, so the player can
    // tell which game is about to be loaded.
    ConfirmMessage::Ask(GetEngine(), russian ? "Загрузить игру из файла?" : "Load the game from the file?",
                        (russian ? "В файле: ур. " : "In the file: lvl ") + std::to_string(checked.level) +
                            " · " + HeroText::GroupedRubles(checked.rubles, PlayerData::data.language) +
                            (russian ? "\nТекущая игра будет заменена; она останется среди сохранений."
                                     : "\nThe current game is replaced; it stays among the saves."),
                        [self, keys = *keys] {
                            // The closure owns a copy of the keys, as the answer may come after
                            // Imported has returned and its locals are gone.
                            if (self) self->Replace(keys);
                        });
}

void SaveFile::Replace(const engine::KeysText::Keys& keys) {
    // The game on screen is kept as it is now, and no autosave or quit of it may land after this.
    SaveIfWhole();
    if (hero) hero->SetEnabled(false);
    const auto problems = SaveGenerations::Replace(GetEngine().Prefs(), keys, std::time(nullptr));
    if (!problems.empty()) {
        // A refused replacement leaves the old game in the store, so the hero is switched on again
        // and play and saving continue.
        if (hero) hero->SetEnabled(true);
        Tell("Файл не подходит", "File refused", problems.front());
        return;
    }
    // Only the store has the new game so far; the record in memory is still the old one until the
    // reloaded scene's hero restores from the new keys.
    GetEngine().LoadScene("Main");
}

void SaveFile::Tell(const std::string& titleRus, const std::string& titleEng, const std::string& text) {
    if (Messager* messager = Messager::Find(GetEngine()))
        messager->SendStandartMessage(Russian() ? titleRus : titleEng, text);
}

void SaveFile::Describe(engine::ClassDescription<SaveFile>& d) {
    d.Field("hero", &SaveFile::hero);
    d.Operation("Export", &SaveFile::Export);
    d.Operation("Import", &SaveFile::Import);
}
