/*
 * Allocates and frees blocks, taking large ones straight from the system where it offers anonymous
 * mappings and the rest from the heap.
 */
#include "engine/audio/PageAllocator.h"

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#define PUSTOSH_OWN_PAGES 1
#endif

namespace engine {

void* TakeBlock(std::size_t bytes) {
#ifdef PUSTOSH_OWN_PAGES
    if (bytes >= kOwnPagesFrom) {
        void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED) throw std::bad_alloc();
        return block;
    }
#endif
    return ::operator new(bytes);
}

void GiveBlock(void* block, [[maybe_unused]] std::size_t bytes) noexcept {
#ifdef PUSTOSH_OWN_PAGES
    // The size alone tells where a block came from, so it must equal the one given to TakeBlock.
    if (bytes >= kOwnPagesFrom) {
        munmap(block, bytes);
        return;
    }
#endif
    ::operator delete(block);
}

}  // namespace engine
