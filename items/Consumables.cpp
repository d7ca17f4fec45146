/*
 * Spends a stack unit by unit and turns the item's effects into coloured text. Use updates the
 * stack and the hero's weight first, then sends the health change to PlayerData. Sums that could
 * leave the int range are computed in 64 bits and clamped.
 */
#include "items/Consumables.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "items/ItemText.h"
#include "sound/SoundManager.h"
#include "state/PlayerData.h"
#include "windows/Messager.h"

namespace {
const engine::ClassRegistrar<Consumables> registrar("Consumables");

// One effect line: nothing for 0, a gain in `upColour` with a plus sign, a loss in `downColour`.
std::string Effect(const char* label, int value, const char* upColour, const char* downColour) {
    // A zero effect gives an empty string, so its line vanishes from the description altogether.
    if (value == 0) return "";
    const std::string colour = value > 0 ? upColour : downColour;
    // std::to_string already writes the minus of a loss, so only a gain has its sign added: 5
    // gives "+5" and -5 gives "-5".
    return std::string(label) + ": <color=" + colour + ">" + (value > 0 ? "+" : "") + std::to_string(value) +
           "</color>\n";
}

// Keeps an extreme sum at the nearest int limit: INT_MIN less 1 stays INT_MIN instead of
// overflowing.
int Clamped(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}
}  // namespace

void Consumables::OnStart() {
    LoadPictureAndFactory(messagerConsumables);
    ComposeDescription();
}

void Consumables::Use() {
    // An empty `audioName` falls back to the sound the other items play on use.
    SoundManager::PlaySound(audioName.empty() ? "Кнопка0" : audioName);
    stack = Clamped(static_cast<std::int64_t>(stack) - 1);
    // `weight` is that of one unit, matching the single unit just taken off the stack.
    PlayerData::data.weight -= weight;
    // The destruction takes effect after the frame: the health change below still reads this item.
    if (stack <= 0) DestroyAlone();
    // `heal` is added to a gain only: health 20 with heal 5 sends 25, while health -10 with heal 5
    // sends -10. Health 0 meets neither condition, so HealthControl is not called.
    if (health >= 1) PlayerData::data.HealthControl(Clamped(static_cast<std::int64_t>(health) + heal));
    if (health <= -1) PlayerData::data.HealthControl(health);
}

void Consumables::Delete() {
    ThrowAway();
}

void Consumables::ComposeDescription() {
    if (ChooseNames())
        ComposeDescriptionRus();
    else
        ComposeDescriptionEng();
}

void Consumables::ComposeDescriptionRus() {
    description = "";
    if (health >= 1)
        description += "Здоровье: <color=lime>+" + std::to_string(health) + "</color><color=yellow>(+" +
                       std::to_string(heal) + ")</color>\n";
    if (health <= -1) description += "Здоровье: <color=red>" + std::to_string(health) + "</color>\n";
    description += Effect("Энергия", energy, "lime", "red");
    description += Effect("Голод", hungry, "lime", "red");
    description += Effect("Жажда", thirst, "lime", "red");
    // A rise of radiation is bad news: red with its plus sign, a fall lime.
    description += Effect("Радиация", radiation, "red", "lime");
    // Zero or negative experience adds no line, so the loss colour passed here is not reached.
    if (experience >= 1) description += Effect("Опыт", experience, "lime", "red");
    // The price shown is for one unit, while the weight below covers the stack: 0.5 each at a
    // stack of 4 is printed as the weight 2.
    description += "Ср.Цена: <color=white>" + std::to_string(price) + "₽</color>";
    description +=
        "\n\nВес: <color=white>" + ItemText::Real(weight * static_cast<float>(stack)) + "</color> кг";
}

void Consumables::ComposeDescriptionEng() {
    description = "";
}

void Consumables::FillMainMessage() {
    // Use lowers the stack without touching the text, so the stack's weight has to be worked out
    // again here.
    ComposeDescription();
    if (HasFactory(messagerConsumables)) messagerConsumables->SendConsumablesMessage(*this);
}

void Consumables::Describe(engine::ClassDescription<Consumables>& d) {
    d.Inherit<ItemMain>();
    d.Field("audioName", &Consumables::audioName);
    d.Field("typeCons", &Consumables::typeCons);
    d.Field("health", &Consumables::health);
    d.Field("heal", &Consumables::heal);
    d.Field("energy", &Consumables::energy);
    d.Field("hungry", &Consumables::hungry);
    d.Field("thirst", &Consumables::thirst);
    d.Field("radiation", &Consumables::radiation);
    d.Field("experience", &Consumables::experience);
    d.Field("messagerConsumables", &Consumables::messagerConsumables);
}
