/*
 * Builds the coloured line that sets an item's figures against the worn one's. The callers pass
 * pairs of figures to Lines, which drops equal ones and returns an empty string when none is left,
 * so they can test for that.
 */
#include "windows/Comparison.h"

#include <cstdint>

#include "items/Backpack.h"

std::string Comparison::Lines(std::initializer_list<Figure> figures, bool russian) {
    std::string lines;
    for (const Figure& f : figures) {
        // Widened to 64 bits before subtracting, so two distant int values cannot overflow.
        const std::int64_t d = static_cast<std::int64_t>(f.mine) - f.worn;
        if (d == 0) continue;
        const std::string sign = d > 0 ? "+" : "−";
        // The sign is written separately from the absolute value: durability 80 against 95 gives d
        // = -15, shown as a red −15.
        lines += (lines.empty() ? " " : ", ") + std::string(russian ? f.rus : f.eng) +
                 " <color=" + (d > 0 ? "green" : "red") + ">" + sign + std::to_string(d > 0 ? d : -d) +
                 "</color>";
    }
    if (lines.empty()) return "";
    return std::string(russian ? "Против надетого:" : "Against the one worn:") + lines;
}

std::string Comparison::OfBackpack(const Backpack& a, const engine::Ref<Backpack>& worn, bool russian) {
    std::string slots = std::string(russian ? "Ячеек: " : "Slots: ") + "<color=white>" +
                        std::to_string(a.slotsCount) + "</color>";
    // The worn backpack is not compared with itself, but its slots are still shown.
    if (!worn || worn == &a) return slots;
    const Backpack& w = *worn.Get();
    const std::string against = Lines({{"ячеек", "slots", a.slotsCount, w.slotsCount},
                                       {"прочность", "durability", a.durability, w.durability}},
                                      russian);
    return against.empty() ? slots : slots + ". " + against;
}
