#include "engine/services/HeapSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

// The address sanitizer brings its own allocator, whose mallopt does nothing. GCC says so with a macro,
// clang only through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define PUSTOSH_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PUSTOSH_OWN_ALLOCATOR 1
#endif
#endif

namespace engine {
namespace {

#if defined(__GLIBC__) && !defined(PUSTOSH_OWN_ALLOCATOR)
void* Touched(std::size_t bytes) {
    void* block = std::malloc(bytes);
    static_cast<volatile char*>(block)[0] = 1;
    return block;
}

// A picture's worth freed first: by default that raises both sizes, so the blocks after it would be
// carved from the heap and kept there when freed.
TEST(HeapSettingsTest, BlocksFreedAfterABigOneGoBackToTheSystem) {
    ASSERT_TRUE(HeapSettings::ReturnFreedMemory());
    std::free(Touched(8 << 20));

    const std::size_t ownPages = mallinfo2().hblkhd;
    void* big = Touched(HeapSettings::kOwnPagesFrom * 2);
    EXPECT_GE(mallinfo2().hblkhd, ownPages + HeapSettings::kOwnPagesFrom * 2);
    std::free(big);
    EXPECT_EQ(mallinfo2().hblkhd, ownPages);

    std::vector<void*> small;
    for (int i = 0; i < 64; ++i)
        small.push_back(Touched(HeapSettings::kOwnPagesFrom / 2));
    for (auto it = small.rbegin(); it != small.rend(); ++it)
        std::free(*it);
    // What stays at the top: the threshold and the padding glibc adds to each growth.
    EXPECT_LE(mallinfo2().keepcost, HeapSettings::kKeptAtTop + (256 << 10));
}
#else
TEST(HeapSettingsTest, WithoutGlibcNothingIsSet) {
    EXPECT_FALSE(HeapSettings::ReturnFreedMemory());
}
#endif

}  // namespace
}  // namespace engine
