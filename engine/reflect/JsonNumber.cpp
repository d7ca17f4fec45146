#include "engine/reflect/JsonNumber.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {

nlohmann::ordered_json JsonNumber::FromFloat(float value) {
    if (!std::isfinite(value)) return nullptr;  // JSON has no infinities; null reads back as an error
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
    *end = '\0';
    return std::strtod(buffer, nullptr);
}

}  // namespace engine
