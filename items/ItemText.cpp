/*
 * Turns numbers into the text of item descriptions; the durability colour changes between 39,
 * which is red, and 40, which is lime.
 */
#include "items/ItemText.h"

#include "engine/reflect/RealText.h"

std::string ItemText::Real(float value) {
    return engine::RealText::General(value, 7);
}

std::string ItemText::Whole(std::int64_t value) {
    return std::to_string(value);
}

std::string ItemText::DurabilityLine(int durability) {
    return std::string(durability >= 40 ? "\nПрочность: <color=lime>" : "\nПрочность: <color=red>") +
           std::to_string(durability) + "/100</color>";
}
