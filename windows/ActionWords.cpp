/*
 * Quotes an item with its count, and picks between two ready texts by the language PlayerData
 * holds at the moment of the call.
 */
#include "windows/ActionWords.h"

#include "items/ItemMain.h"
#include "state/PlayerData.h"

std::string ActionWords::Article(const ItemMain& item, int units) {
    return "«" + item.names + "»" + (units > 1 ? " ×" + std::to_string(units) : "");
}

std::string ActionWords::Said(const std::string& rus, const std::string& eng) {
    return PlayerData::data.IsRussian() ? rus : eng;
}
