/*
 * Polls the store on each frame and turns a newly reported save failure into one notice in the
 * hero's language. Frames without fresh trouble stop at the first test, and the wording is built
 * only when there is something to tell.
 */
#include "state/SaveWarning.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Log.h"
#include "state/PlayerData.h"
#include "windows/Messager.h"

namespace {
const engine::ClassRegistrar<SaveWarning> registrar("SaveWarning");

std::string Title(const std::string& language) {
    return PlayerData::Data::IsRussian(language) ? "Игра не сохраняется" : "The game is not being saved";
}

std::string Text(engine::PreferenceStore::Trouble trouble, const std::string& language) {
    using Trouble = engine::PreferenceStore::Trouble;
    const bool russian = PlayerData::Data::IsRussian(language);
    std::string why;
    switch (trouble) {
        case Trouble::NoAccess:
            why = russian ? "Нет доступа к файлу сохранения." : "The save file cannot be written.";
            break;
        case Trouble::NoSpace:
            why = russian ? "На диске нет места." : "The disk is full.";
            break;
        case Trouble::NewerFile:
            why = russian ? "Сохранение сделано более новой версией игры."
                          : "The save was made by a newer version of the game.";
            break;
        // Covers the remaining kinds of trouble, so the notice has a reason even for one without
        // wording of its own.
        default:
            why = russian ? "Запись на диск не удалась." : "Writing to the disk failed.";
    }
    // The consequence is the same whatever the cause; its leading space separates it from the
    // reason's full stop.
    return why + (russian ? " Играть можно дальше, но сыгранное пропадёт при выходе."
                          : " You can play on, but what you play is lost when you quit.");
}
}  // namespace

void SaveWarning::OnFrame() {
    engine::PreferenceStore& prefs = GetEngine().Prefs();
    if (!prefs.TakeNewTrouble()) return;
    const std::string& language = PlayerData::data.language;
    // The trouble has already been taken from the store, so without a window factory the log line
    // is what remains of this report.
    if (Messager* messager = Messager::Find(GetEngine()))
        messager->SendStandartMessage(Title(language), Text(prefs.SaveTrouble(), language));
    else
        engine::Log::Write(DisplayText() + ": no window factory to say that the game is not being saved");
}
