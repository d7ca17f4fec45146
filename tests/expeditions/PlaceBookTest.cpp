// The places data file: a sound book reads whole; each kind of fault is reported with the place it is in
// and leaves the book empty, so the game never plays half a book.
#include "expeditions/PlaceBook.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

namespace {

// Every value here must stay valid, since the fault cases each spoil a new copy in one spot and
// expect the first problem to be about that spot.
nlohmann::json SoundBook() {
    return nlohmann::json::parse(R"({
      "levels": [40, 120], "pointsPerLevel": 5,
      "places": [{
        "id": "Farm", "nameRus": "Хутор", "nameEng": "Farm", "descriptionRus": "Тихо.", "descriptionEng": "Quiet.",
        "icon": "Image/Places/Farmstead", "map": [100, 200], "travelMinutes": 50, "searchMinutes": 40,
        "hazards": {"radiation": 3, "psi": 1}, "fights": [0, 2],
        "fight": {"kind": "mutants", "cartridges": 2, "damage": [2, 6], "unarmedFactor": 2, "weaponWear": 1, "armourWear": 1},
        "loot": [{"category": "food", "count": 2}], "exp": 15
      }]})");
}

}  // namespace

TEST(PlaceBook, ASoundBookReadsWhole) {
    std::vector<std::string> problems;
    // Goes through dump() so that Read gets text, as it would from the data file.
    const PlaceBook book = PlaceBook::Read(SoundBook().dump(), problems);
    // Stops the case before places[0] is touched. The message is built only on failure, so front()
    // is not called on an empty list.
    ASSERT_TRUE(problems.empty()) << problems.front();
    ASSERT_EQ(book.places.size(), 1u);
    const Place& p = book.places[0];
    EXPECT_EQ(p.Minutes(), 90);
    EXPECT_EQ(p.hazards[0], 3);
    // Hazards are named in the file but kept by position: "radiation" is 0 and "psi" is 4.
    EXPECT_EQ(p.hazards[4], 1);
    // "mutants" becomes 5, the number the expedition tests use as kMutants.
    EXPECT_EQ(p.fightKind, 5);
    EXPECT_EQ(p.fightsMax, 2);
    EXPECT_EQ(p.loot.at(0).category, "food");
    EXPECT_EQ(book.levels, (std::vector<int>{40, 120}));
}

TEST(PlaceBook, EachFaultIsReportedWithItsPlaceAndTheBookIsNotUsed) {
    // `damage` spoils one thing in a sound book, and `said` is a piece of the message that must
    // come first; `what` only labels a failure.
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> damage;
        const char* said;
    } cases[] = {
        {"unknown hazard", [](auto& b) { b["places"][0]["hazards"]["cold"] = 5; }, "hazard \"cold\""},
        {"negative hazard", [](auto& b) { b["places"][0]["hazards"]["fire"] = -5; }, "hazard \"fire\""},
        {"unknown category", [](auto& b) { b["places"][0]["loot"][0]["category"] = "ammo"; }, "loot 1"},
        {"fights reversed",
         [](auto& b) {
             // The braces make a JSON array, [3, 1], whose least of 3 exceeds its most of 1.
             b["places"][0]["fights"] = {3, 1};
         },
         "least above its most"},
        {"off the map",
         [](auto& b) {
             b["places"][0]["map"] = {1700, 10};
         },
         "outside the map"},
        {"missing name", [](auto& b) { b["places"][0].erase("nameEng"); }, "\"nameEng\" is missing"},
        {"a day's minutes as text", [](auto& b) { b["places"][0]["travelMinutes"] = "60"; }, "travelMinutes"},
        {"no travel", [](auto& b) { b["places"][0]["travelMinutes"] = 0; }, "travelMinutes"},
        {"levels not rising",
         [](auto& b) {
             // Equal neighbours are enough to be refused: each threshold must be strictly above
             // the one before.
             b["levels"] = {40, 40};
         },
         "must rise"},
        {"the same id twice", [](auto& b) { b["places"].push_back(b["places"][0]); }, "taken by an earlier"},
        {"no places", [](auto& b) { b["places"] = nlohmann::json::array(); }, "holds no place"},
    };
    for (const auto& c : cases) {
        nlohmann::json book = SoundBook();
        c.damage(book);
        std::vector<std::string> problems;
        const PlaceBook read = PlaceBook::Read(book.dump(), problems);
        // Must be an ASSERT, since the next check reads problems.front(). A failure here also ends
        // the loop, so later cases do not run.
        ASSERT_FALSE(problems.empty()) << c.what;
        EXPECT_NE(problems.front().find(c.said), std::string::npos) << c.what << ": " << problems.front();
        EXPECT_TRUE(read.places.empty()) << c.what;
    }
    // Broken text cannot come out of dump(), so it is handed over directly. It gives exactly one
    // problem.
    std::vector<std::string> problems;
    PlaceBook::Read("{\"places\": [", problems);
    EXPECT_EQ(problems.size(), 1u) << "text that is no JSON";
}
