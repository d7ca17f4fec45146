// An item takes its language and hands the weight it leaves with to the holder installed, not the record.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "items/ItemHolder.h"
#include "items/Stuff.h"
#include "state/PlayerData.h"
#include "tests/state/RecordGuard.h"

namespace {

// Answers from a plain flag and adds up the weight handed to it, so a test can tell what went to
// the holder from what went to the record.
struct Holder final : ItemHolder {
    bool russian = false;
    float takenOff = 0;

    bool IsRussian() const override { return russian; }
    void TakeOffWeight(float weight) override { takenOff += weight; }
};

class ItemHolderTest : public ::testing::Test {
protected:
    // The installed holder is global and outlives the test, while `holder` dies with the fixture.
    // Putting the earlier one back keeps later tests from reaching a destroyed object.
    void TearDown() override { ItemHolder::Install(game); }

    Stuff& Make() {
        Stuff& item = engine.GetScene().CreateObject("Болт").AddComponent<Stuff>();
        item.nameRus = "Болт";
        item.nameEng = "Bolt";
        item.weight = 0.25f;
        item.stack = 4;
        return item;
    }

    engine::Engine engine;
    RecordGuard record;
    // Initialised while the fixture is built, before a test body can install anything else, so it
    // remembers the holder that was there at the start.
    ItemHolder* game = &ItemHolder::Installed();
    Holder holder;
};

TEST_F(ItemHolderTest, TheItemAsksTheInstalledHolderAndLeavesTheRecordAlone) {
    ItemHolder::Install(&holder);
    // The record says Russian and the holder says not; the English name below shows which of them
    // was asked.
    PlayerData::data.language = "RUS";
    Stuff& item = Make();
    item.ComposeDescription();
    EXPECT_EQ(item.names, "Bolt");
    item.Demount();
    EXPECT_FLOAT_EQ(holder.takenOff, 0.25f) << "one unit's weight, not the stack's";
    EXPECT_EQ(PlayerData::data.weight, 0);
}

TEST_F(ItemHolderTest, WithoutAHolderTheItemIsRussianAndKeepsNoWeight) {
    ItemHolder::Install(nullptr);
    // Set against the expected result: with no holder the name is Russian even though the record
    // says English.
    PlayerData::data.language = "ENG";
    Stuff& item = Make();
    item.ComposeDescription();
    EXPECT_EQ(item.names, "Болт");
    item.Demount();
    EXPECT_EQ(PlayerData::data.weight, 0);
}

TEST_F(ItemHolderTest, TheGameInstallsTheRecord) {
    PlayerData::data.language = "ENG";
    PlayerData::data.weight = 1;
    Stuff& item = Make();
    item.ComposeDescription();
    EXPECT_EQ(item.names, "Bolt");
    item.Demount();
    // One unit of the four leaves the weight: 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(PlayerData::data.weight, 0.75f);
}

}  // namespace
