#include "items/ItemText.h"

#include <cstdio>

std::string ItemText::Real(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

std::string ItemText::Whole(std::int64_t value) {
    return std::to_string(value);
}

std::string ItemText::DurabilityLine(int durability) {
    return std::string(durability >= 40 ? "\nПрочность: <color=lime>" : "\nПрочность: <color=red>") +
           std::to_string(durability) + "/100</color>";
}
