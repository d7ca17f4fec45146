#pragma once
// How the heap gives memory back to the system. Left to itself, glibc's allocator raises the size from
// which a block gets pages of its own to that of the largest such block freed so far (a picture's
// texture is megabytes), and keeps up to twice that free at the heap's top. After the first big picture
// goes, every later one is carved from the heap and stays resident as a hole when it goes. With the sizes
// fixed, big blocks keep pages of their own, returned when freed, and the heap's top is trimmed early.
#include <cstddef>

namespace engine {

class HeapSettings {
public:
    // Blocks from this size on get pages of their own.
    static constexpr std::size_t kOwnPagesFrom = std::size_t{128} * 1024;
    // Free memory at the heap's top past this goes back to the system.
    static constexpr std::size_t kKeptAtTop = std::size_t{1024} * 1024;

    // Once, at start. False where the allocator has no such settings (the web, the sanitizers' own).
    static bool ReturnFreedMemory();
};

}  // namespace engine
