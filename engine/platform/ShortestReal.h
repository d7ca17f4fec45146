#pragma once
// The shortest decimal text that reads back as the same float (10.7f as "10.7").
#include <string>

namespace engine {

class ShortestReal {
public:
    static std::string Write(float value);  // value is finite
};

}  // namespace engine
