#include "tests/engine/services/TestSeed.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <random>
#include <system_error>

namespace engine {

unsigned TestSeed::From(const char* variable, const std::string& what) {
    unsigned seed = 0;
    const char* given = std::getenv(variable);
    const char* end = given ? given + std::strlen(given) : nullptr;
    const auto read = given ? std::from_chars(given, end, seed) : std::from_chars_result{};
    if (given && *given && read.ec == std::errc() && read.ptr == end) {
        std::cout << what << " seed " << seed << " (from " << variable << ")\n";
        return seed;
    }
    if (given)
        std::cout << variable << "=\"" << given << "\" is not a seed (a whole number), a new one is taken\n";
    seed = std::random_device{}();
    std::cout << what << " seed " << seed << " (" << variable << "=" << seed << " replays it)\n";
    return seed;
}

unsigned TestSeed::OfThisRun() {
    static const unsigned seed = From("PUSTOSH_TEST_SEED", "test");
    return seed;
}

}  // namespace engine
