#pragma once
// Reals as text, alike on every platform (the web toolchain's standard library has no to_chars for reals).
#include <string>

namespace engine {

class RealText {
public:
    // The shortest text that reads back as the same float: 10.7f as "10.7". `value` is finite.
    static std::string Shortest(float value);
    // The shortest exponent form that reads back as the same double: -7.135473e+13.
    static std::string Scientific(double value);
    // General form with at most `digits` significant digits, as printf's %g writes it: 1234567, 0.1.
    static std::string General(float value, int digits);
};

}  // namespace engine
