/*
 * Keeps a zoom level in bounds; both setters go through Limited, but only ChangeScale also resizes
 * the map object.
 */
#include "screens/Map.h"

#include <algorithm>
#include <limits>

#include "engine/core/ClassRegistry.h"

namespace {
const engine::ClassRegistrar<Map> registrar("Map");
}

int Map::Limited(int value) const {
    // The lower bound is applied last and wins if the bounds cross. With bounds 1 and 5, 9 gives 5
    // and -2 gives 1.
    return std::max(mn_zoom, std::min(mx_zoom, value));
}

void Map::Scale(int value) {
    scale = Limited(value);
}

void Map::ChangeScale(int s) {
    // Wide sum: a zoom button bound with a huge step must not wrap around.
    const long long wanted = static_cast<long long>(scale) + s;
    // Back into int range before the narrowing cast: 3 + 2147483647 becomes 2147483647, which
    // Limited then cuts to mx_zoom.
    const long long bounded =
        std::clamp<long long>(wanted, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    scale = Limited(static_cast<int>(bounded));
    if (map) map->localScale = {static_cast<float>(scale), static_cast<float>(scale), 0};
}

void Map::Describe(engine::ClassDescription<Map>& d) {
    d.Field("map", &Map::map);
    d.Field("mn_zoom", &Map::mn_zoom);
    d.Field("mx_zoom", &Map::mx_zoom);
    d.Operation("ChangeScale", &Map::ChangeScale);
    // The cast picks the setter from the two Scale overloads.
    d.Operation("Scale", static_cast<void (Map::*)(int)>(&Map::Scale));
}
