#pragma once
// Reals in JSON: a float written with the fewest digits that read back as the same float.
#include <nlohmann/json.hpp>

namespace engine {

class JsonNumber {
public:
    // The double whose shortest text is the shortest text that reads back as the same float:
    // 10.7f is written as 10.7, not 10.699999809265137.
    static nlohmann::ordered_json FromFloat(float value);
};

}  // namespace engine
