#include "engine/reflect/JsonNumber.h"

#include <cmath>
#include <cstdlib>

#include "engine/platform/ShortestReal.h"

namespace engine {

nlohmann::ordered_json JsonNumber::FromFloat(float value) {
    if (!std::isfinite(value)) return nullptr;  // JSON has no infinities; null reads back as an error
    return std::strtod(ShortestReal::Write(value).c_str(), nullptr);
}

}  // namespace engine
