// The automation script reader. Input: a script.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/AutomationScript.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    AutomationScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.txt", error);
    return 0;
}
