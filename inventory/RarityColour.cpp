#include "inventory/RarityColour.h"

engine::Color RarityColour::Of(const std::string& quality) {
    if (quality == "rare") return {0xa3 / 255.0f, 0xcc / 255.0f, 0x62 / 255.0f, 1};
    if (quality == "legend") return {0xe8 / 255.0f, 0xa9 / 255.0f, 0x3c / 255.0f, 1};
    if (quality == "myth") return {0xe8 / 255.0f, 0x71 / 255.0f, 0x4f / 255.0f, 1};
    return {};
}
