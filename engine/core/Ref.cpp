/*
 * Logs the type name and aborts, so a checked Ref read never yields null.
 */
#include "engine/core/Ref.h"

#include <cstdlib>
#include <string>

#include "engine/services/Log.h"

namespace engine {

void FailEmptyReference(const char* typeName) {
    Log::Write(std::string("Programming error: read through an empty reference to ") + typeName);
    std::abort();
}

}  // namespace engine
