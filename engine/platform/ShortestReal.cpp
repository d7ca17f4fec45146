#include "engine/platform/ShortestReal.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace engine {

std::string ShortestReal::Write(float value) {
    char buffer[32];
#ifdef __EMSCRIPTEN__
    // The web toolchain's standard library has no to_chars for reals: the fewest significant digits
    // that read back as the same float, which is what to_chars gives.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return buffer;
#else
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
#endif
}

}  // namespace engine
