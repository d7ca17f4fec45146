#pragma once
// The places of the wasteland and the experience each level needs, read from the data file
// (assets/locations.json). Every problem is reported with the place it is in; a book with problems is
// not used by the game, and `--validate` prints them.
#include <string>
#include <string_view>
#include <vector>

#include "expeditions/Place.h"

namespace engine {
class Engine;
}

class PlaceBook {
public:
    static constexpr const char* kFile = "locations.json";
    // The map picture's size in pixels: place points lie inside it.
    static constexpr float kMapWidth = 1600;
    static constexpr float kMapHeight = 1200;

    std::vector<Place> places;
    std::vector<int> levels;  // the experience each next level needs, rising: levels[0] takes level 1 to 2
    int pointsPerLevel = 0;

    // The book in `text`; `problems` gains one line per fault, and the book is then empty.
    static PlaceBook Read(std::string_view text, std::vector<std::string>& problems);
    // The book of the engine's asset folder; empty, with the problems logged, when it cannot be read.
    static PlaceBook Load(engine::Engine& engine, std::vector<std::string>& problems);

    // Raises `level` while `exp` reaches the next threshold; the number of levels gained.
    int LevelsGained(int exp, int& level) const;
};
