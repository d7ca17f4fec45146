#pragma once
// A whole saved game as a set of keys, checked before it is played: every document must restore under
// the rules of a start (the hero's record, the five worn places, every bag slot), so a generation or an
// imported file is either played whole or refused with nothing changed.
#include <string>
#include <vector>

#include "engine/prefs/KeysText.h"

class SavedGame {
public:
    struct Checked {
        std::vector<std::string> problems;  // empty: it restores whole
        int level = 0;                      // from the hero's record
        int rubles = 0;
    };

    static Checked Check(const engine::KeysText::Keys& keys);
};
