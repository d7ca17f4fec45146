/*
 * Formats the current UTC time; a result that does not fit in 64 bytes with its closing zero comes
 * back empty.
 */
#include "engine/services/UtcTime.h"

#include <ctime>

namespace engine {

std::string FormatUtcNow(const char* strftimeFormat) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[64];
    const std::size_t length = std::strftime(text, sizeof text, strftimeFormat, &utc);
    return std::string(text, length);
}

}  // namespace engine
