#include "engine/reflect/JsonNumber.h"

#include <cmath>
#include <cstdlib>

#include "engine/reflect/RealText.h"

namespace engine {

nlohmann::ordered_json JsonNumber::FromFloat(float value) {
    if (!std::isfinite(value)) return nullptr;  // JSON has no infinities; null reads back as an error
    return std::strtod(RealText::Shortest(value).c_str(), nullptr);
}

}  // namespace engine
