#pragma once
// The current time in UTC, written with a strftime format; one place for event stamps and file names.
#include <string>

namespace engine {

std::string FormatUtcNow(const char* strftimeFormat);

}  // namespace engine
