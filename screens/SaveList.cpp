/*
 * Lists the saved generations page by page and loads the one the player picks. Refresh takes a
 * snapshot of the list, and Show maps the current page onto the row controls. Choose turns a row
 * into an entry by the same arithmetic, refuses damaged ones and asks for confirmation; Play then
 * loads by id and switches to the main scene, or reports the failure and lists again.
 */
#include "screens/SaveList.h"

#include <ctime>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Log.h"
#include "state/HeroText.h"
#include "state/PlayerData.h"
#include "windows/ConfirmMessage.h"

namespace {
const engine::ClassRegistrar<SaveList> registrar("SaveList");

bool Russian() {
    return PlayerData::data.IsRussian();
}

std::string KindText(const std::string& kind, bool russian) {
    if (kind == SaveGenerations::kDay) return russian ? "День" : "Day";
    if (kind == SaveGenerations::kReplaced) return russian ? "До замены" : "Replaced";
    // Every kind other than the two above is labelled as ordinary play.
    return russian ? "Игра" : "Play";
}

// Day, month and time on the device's clock.
std::string WhenText(std::int64_t savedAt) {
    const std::time_t t = static_cast<std::time_t>(savedAt);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    // The result is 11 characters, as in 25.12 14:03, so it fits the buffer with its terminator.
    std::strftime(text, sizeof text, "%d.%m %H:%M", &local);
    return text;
}
}  // namespace

std::string SaveList::RowText(const SaveGenerations::Entry& entry, const std::string& language) {
    const bool russian = PlayerData::Data::IsRussian(language);
    std::string text = KindText(entry.kind, russian) + " · " + WhenText(entry.savedAt) + " · ";
    // A damaged entry returns here, before its level and rubles are used.
    if (!entry.damage.empty()) return text + (russian ? "повреждено" : "damaged");
    return text + (russian ? "ур. " : "lvl ") + std::to_string(entry.level) + " · " +
           HeroText::GroupedRubles(entry.rubles, language);
}

void SaveList::OnEnable() {
    Refresh();
    // Set on each enabling, so a message left from an earlier visit is cleared when there are
    // saves.
    if (status) status->SetText(entries_.empty() ? (Russian() ? "Сохранений пока нет" : "No saves yet") : "");
}

void SaveList::Refresh() {
    entries_ = SaveGenerations::List(GetEngine().Prefs());
    // The new list may be shorter than the old one, so the old page number might point past its
    // end.
    page_ = 0;
    Show();
}

void SaveList::Show() {
    // With 4 rows and 10 entries, page 2 starts at entry 8: two rows are filled, two are hidden,
    // and next is hidden because 12 is not below 10.
    const std::size_t first = static_cast<std::size_t>(page_) * rows.size();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) continue;
        const bool used = first + i < entries_.size();
        rows[i]->SetActive(used);
        if (!used) continue;
        if (auto* caption = rows[i]->FindChild("Caption"))
            if (auto* label = caption->GetComponent<engine::Label>())
                label->SetText(RowText(entries_[first + i], PlayerData::data.language));
    }
    if (previous) previous->SetActive(page_ > 0);
    if (next) next->SetActive(first + rows.size() < entries_.size());
}

void SaveList::NextPage() {
    // Moves on only if the next page has at least one entry: with 4 rows and 8 entries, page 1
    // stays, as 8 is not below 8.
    if ((static_cast<std::size_t>(page_) + 1) * rows.size() < entries_.size()) ++page_;
    Show();
}

void SaveList::PreviousPage() {
    if (page_ > 0) --page_;
    Show();
}

void SaveList::Choose(int row) {
    const std::size_t index = static_cast<std::size_t>(page_) * rows.size() + static_cast<std::size_t>(row);
    // A negative row wraps to a huge number in the unsigned sum above, so the sign is tested on
    // row itself before the index is used.
    if (row < 0 || index >= entries_.size()) return;
    const SaveGenerations::Entry entry = entries_[index];
    if (!entry.damage.empty()) {
        if (status)
            status->SetText(Russian() ? "Это сохранение повреждено и не загрузится"
                                      : "This save is damaged and cannot be loaded");
        return;
    }
    const bool russian = Russian();
    // The answer may come after this panel is gone, so the callback holds a Ref and tests it. It
    // carries the entry's id, not the row, because the list may have been refreshed by then.
    engine::Ref<SaveList> self(this);
    ConfirmMessage::Ask(GetEngine(), russian ? "Загрузить?" : "Load?",
                        RowText(entry, PlayerData::data.language) +
                            (russian ? "\nТекущая игра будет заменена; она останется среди сохранений."
                                     : "\nThe current game is replaced; it stays among the saves."),
                        [self, id = entry.id] {
                            if (self) self->Play(id);
                        });
}

void SaveList::Play(std::int64_t id) {
    const auto problems = SaveGenerations::Load(GetEngine().Prefs(), id, std::time(nullptr));
    // An empty problem list means success. Past this block there is at least one problem, which
    // makes front() valid below.
    if (problems.empty()) {
        GetEngine().LoadScene("Main");
        return;
    }
    engine::Log::Write("Saved game: the chosen generation was not loaded (" + problems.front() + ")");
    // Lists again from the first page; Refresh leaves status alone, so the message is set
    // afterwards.
    Refresh();
    if (status)
        status->SetText(Russian() ? "Это сохранение не загрузилось" : "This save could not be loaded");
}

void SaveList::Describe(engine::ClassDescription<SaveList>& d) {
    d.Field("rows", &SaveList::rows);
    d.Field("previous", &SaveList::previous);
    d.Field("next", &SaveList::next);
    d.Field("status", &SaveList::status);
    d.Operation("Choose", &SaveList::Choose);
    d.Operation("NextPage", &SaveList::NextPage);
    d.Operation("PreviousPage", &SaveList::PreviousPage);
}
