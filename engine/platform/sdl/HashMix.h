#pragma once
// Folds one more value into a hash, for cache keys of several fields.
#include <cstddef>

namespace engine {

inline void HashMix(std::size_t& h, std::size_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
}

}  // namespace engine
