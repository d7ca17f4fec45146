#pragma once
// An allocator for decoded sound: a block of a music track's size gets pages of its own from the system
// and gives them back when it goes. Left to the heap, a freed track stays resident as a hole that the
// next one, placed elsewhere, does not fill, and memory grows with every change of music. Small blocks
// (the short sounds) and systems without such pages (the web) use the ordinary heap.
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace engine {

// Blocks from this size on get pages of their own.
inline constexpr std::size_t kOwnPagesFrom = std::size_t{256} * 1024;
void* TakeBlock(std::size_t bytes);
void GiveBlock(void* block, std::size_t bytes) noexcept;

template <class T>
class PageAllocator {
public:
    using value_type = T;

    PageAllocator() = default;
    template <class U>
    PageAllocator(const PageAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(TakeBlock(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { GiveBlock(block, n * sizeof(T)); }

    template <class U>
    bool operator==(const PageAllocator<U>&) const noexcept {
        return true;
    }
};

// Decoded samples: a track's are megabytes.
using ClipSamples = std::vector<std::int16_t, PageAllocator<std::int16_t>>;

}  // namespace engine
