/*
 * Copies the live save into dated generations and puts a chosen one back. While the component is
 * enabled, a task adds ten-minute and daily copies through Keep. In the other direction, Load
 * finds a generation by its id and hands its keys to Replace, which checks them before it touches
 * the store. Callers pass in the current time.
 */
#include "state/SaveGenerations.h"

#include <ctime>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Log.h"
#include "state/PlayerData.h"
#include "state/SavedGame.h"

namespace {
const engine::ClassRegistrar<SaveGenerations> registrar("SaveGenerations");

int Keeps(const std::string& kind) {
    if (kind == SaveGenerations::kTenMinutes) return 6;  // the last hour
    if (kind == SaveGenerations::kDay) return 7;         // the last week
    // Replaced games, and a kind not named above, keep three.
    return 3;
}

// Days on the device's own clock: a day begins at its midnight, not at UTC's.
std::tm LocalDay(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}
}  // namespace

std::vector<SaveGenerations::Entry> SaveGenerations::List(engine::PreferenceStore& prefs) {
    std::vector<Entry> entries;
    for (const auto& g : prefs.Generations()) {
        // Level and rubles stay 0 for a generation whose keys the store could not read; its damage
        // text says why.
        Entry e{g.id, g.kind, g.savedAt, 0, 0, g.damage};
        if (g.keys) {
            const SavedGame::Checked checked = SavedGame::Check(*g.keys);
            e.level = checked.level;
            e.rubles = checked.rubles;
            // Readable keys may still hold a game that does not restore. Marking it here makes the
            // list agree with what Replace would refuse.
            if (!checked.problems.empty()) e.damage = checked.problems.front();
        }
        entries.push_back(std::move(e));
    }
    return entries;
}

std::vector<std::string> SaveGenerations::Replace(engine::PreferenceStore& prefs,
                                                  const engine::KeysText::Keys& keys, std::int64_t now) {
    std::vector<std::string> problems = SavedGame::Check(keys).problems;
    if (!problems.empty()) return problems;
    // One commit: the replaced game is kept in the same breath as the new one lands.
    if (prefs.HasKey(PlayerData::kRecordKey)) prefs.AddGeneration(kReplaced, now, Keeps(kReplaced));
    // Must follow AddGeneration, which needs the old game's keys still live.
    prefs.ReplaceAll(keys);
    prefs.WriteOut();
    return problems;
}

std::vector<std::string> SaveGenerations::Load(engine::PreferenceStore& prefs, std::int64_t id,
                                               std::int64_t now) {
    for (const auto& g : prefs.Generations()) {
        if (g.id != id) continue;
        if (!g.keys) return {g.damage};
        return Replace(prefs, *g.keys, now);
    }
    // Reached when the id is no longer kept, for instance when newer generations pushed it out
    // after the list was shown.
    return {"there is no such saved game any more"};
}

void SaveGenerations::Keep(engine::PreferenceStore& prefs, const char* kind, std::int64_t now) {
    if (!prefs.HasKey(PlayerData::kRecordKey)) return;
    prefs.AddGeneration(kind, now, Keeps(kind));
    prefs.WriteOut();
}

void SaveGenerations::KeepDaily(engine::PreferenceStore& prefs, std::int64_t now) {
    const std::tm today = LocalDay(now);
    for (const auto& g : prefs.Generations()) {
        if (g.kind != kDay) continue;
        const std::tm newest = LocalDay(g.savedAt);
        // The newest daily copy comes first and decides alone. One from 23:50 does not stop
        // another at 00:10, as the calendar day differs. The year is compared too, because 1
        // January has the same day number in every year.
        if (newest.tm_year == today.tm_year && newest.tm_yday == today.tm_yday) return;
        break;
    }
    Keep(prefs, kDay, now);
}

void SaveGenerations::OnEnable() {
    StartTask(KeepWhilePlaying());
}

engine::FrameTask SaveGenerations::KeepWhilePlaying() {
    // After the first autosave, so the day's generation holds the game as it is played now.
    co_await engine::WaitSeconds(2.0f);
    KeepDaily(GetEngine().Prefs(), std::time(nullptr));
    for (;;) {
        co_await engine::WaitSeconds(kEverySeconds);
        Keep(GetEngine().Prefs(), kTenMinutes, std::time(nullptr));
        // Asked again each round, so a session that runs past midnight gets the new day's copy
        // within about ten minutes.
        KeepDaily(GetEngine().Prefs(), std::time(nullptr));
    }
}
