/*
 * Turns reals into decimal text, either with the fewest digits that read back as the same value or
 * with a given number of significant digits. Emscripten builds go through snprintf, the others
 * through std::to_chars.
 */
#include "engine/reflect/RealText.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace engine {

std::string RealText::Shortest(float value) {
    char buffer[32];
#ifdef __EMSCRIPTEN__
    // The fewest significant digits that read back as the same float, which is what to_chars gives.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        // For 10.7f the tries are "1e+01", "11" and "10.7", and the third reads back equal. Nine
        // digits are enough for every finite float.
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return buffer;
#else
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return std::string(buffer, end);
#endif
}

std::string RealText::Scientific(double value) {
    char buffer[40];
#ifdef __EMSCRIPTEN__
    for (int digits = 0; digits <= 17; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*e", digits, value);
        if (std::strtod(buffer, nullptr) == value) break;
    }
    return buffer;
#else
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    // An empty result tells the JSON writer to keep its plain form.
    return ec == std::errc() ? std::string(buffer, end) : std::string();
#endif
}

std::string RealText::General(float value, int digits) {
    char buffer[64];
#ifdef __EMSCRIPTEN__
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
    return buffer;
#else
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
#endif
}

}  // namespace engine
