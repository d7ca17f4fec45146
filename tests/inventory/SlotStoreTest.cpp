// The slot's rules on bare places, with no slot view, canvas or pointer around them.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/prefs/PreferenceStore.h"
#include "inventory/SlotStore.h"
#include "items/Ammo.h"
#include "items/Head.h"

using namespace engine;

namespace {

// The places are plain local variables in each test, so a rule can be checked without a bag. Tests
// that expect a source to go run backend.Step() before they look, because its object is gone after
// the step.
class SlotStoreTest : public ::testing::Test {
protected:
    // Every item gets an object of its own, so when an operation destroys one item's object, the
    // item in the other place is not taken with it.
    template <class T>
    T& Make(const std::string& name, int stack, int maxStack) {
        T& item = engine.GetScene().CreateObject(name).AddComponent<T>();
        item.nameRus = name;
        item.types = ClassInfo::Of<T>().Name();
        item.stack = stack;
        item.maxStack = maxStack;
        return item;
    }

    // The engine has to be declared before the backend, which is built on a reference to it;
    // members are destroyed in reverse order, so the backend also goes first.
    Engine engine;
    HeadlessBackend backend{engine};
};

// A free target receives a copy and the source's object is destroyed. A held target exchanges
// items with the source, and there the very same objects change places, with no copying. The swap
// also applies to two stacks of one name that would fit together (5 and 10 of 60), so joining
// stacks needs Merge.
TEST_F(SlotStoreTest, AMoveTakesAFreeTargetAndSwapsWithAHeldOne) {
    SlotStore::Place from = &Make<Ammo>("9x18", 10, 60);
    SlotStore::Place to;
    ItemMain* moving = from.Get();
    EXPECT_EQ(SlotStore::Move(engine, from, to), SlotStore::Moved::Moved);
    ASSERT_TRUE(to);
    EXPECT_NE(to.Get(), moving) << "the target holds a copy";
    EXPECT_EQ(to->stack, 10);
    backend.Step();
    EXPECT_FALSE(from) << "the source's item goes with its object";

    from = &Make<Ammo>("9x18", 5, 60);
    ItemMain* held = to.Get();
    ItemMain* other = from.Get();
    EXPECT_EQ(SlotStore::Move(engine, from, to), SlotStore::Moved::Swapped) << "never merged";
    EXPECT_EQ(from.Get(), held);
    EXPECT_EQ(to.Get(), other);

    // A free source is refused before the target is touched; swapping with it would empty the
    // target.
    SlotStore::Place none;
    EXPECT_EQ(SlotStore::Move(engine, none, to), SlotStore::Moved::Nothing);
    EXPECT_EQ(to.Get(), other);
}

// Merge moves the smaller of the source's count and the target's remaining room. With 30 onto 50
// of 60 the room is 10, so 20 stay behind and the target is full. A source that reaches zero is
// destroyed. A free target is refused, not filled: that is the job of Move.
TEST_F(SlotStoreTest, AMergeMovesWhatFitsUnderTheTargetsCapAndConservesTheUnits) {
    struct Case {
        const char* what;
        const char* toName;
        int from, to;  // to 0: the target is free
        SlotStore::Moved expect;
        int expectFrom, expectTo;  // expectFrom 0: the source goes
    };
    // The case of 70 of 60 guards the sign of the room: it is -10, and moving that amount would
    // take units out of the target and add them to the source.
    const Case cases[] = {
        {"all fit", "9x18", 10, 40, SlotStore::Moved::Merged, 0, 50},
        {"the rest stays", "9x18", 30, 50, SlotStore::Moved::Merged, 20, 60},
        {"full target", "9x18", 30, 60, SlotStore::Moved::Nothing, 30, 60},
        {"over the cap already", "9x18", 30, 70, SlotStore::Moved::Nothing, 30, 70},
        {"another article", "5.45x39", 10, 40, SlotStore::Moved::Nothing, 10, 40},
        {"free target", "9x18", 10, 0, SlotStore::Moved::Nothing, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SlotStore::Place from = &Make<Ammo>("9x18", c.from, 60);
        SlotStore::Place to;
        if (c.to) to = &Make<Ammo>(c.toName, c.to, 60);
        EXPECT_EQ(SlotStore::Merge(engine, from, to), c.expect);
        backend.Step();
        EXPECT_EQ(from ? from->stack : 0, c.expectFrom);
        EXPECT_EQ(to ? to->stack : 0, c.expectTo);
    }
    // Without a check for the same place, a merge would add the stack to itself and then empty it.
    // The 10 units must stay as they are.
    SlotStore::Place same = &Make<Ammo>("9x18", 10, 60);
    EXPECT_EQ(SlotStore::Merge(engine, same, same), SlotStore::Moved::Nothing) << "a place onto itself";
    EXPECT_EQ(same->stack, 10);
}

// Split accepts from 1 to one less than the stack, so at least one unit stays and the source is
// not emptied. It returns the number of units moved, with 0 for a refusal: 8 of 20 gives 12 and 8,
// while 20 of 20 gives 0 and changes nothing. The target must be free, even if the stack in it
// could take more.
TEST_F(SlotStoreTest, ASplitTakesPartOfAStackIntoAFreePlaceAndConservesTheUnits) {
    struct Case {
        const char* what;
        int from, units;
        bool toHeld;
        int expectMoved, expectFrom, expectTo;  // expectTo 0: the target stays free
    };
    const Case cases[] = {
        {"some", 20, 8, false, 8, 12, 8},
        {"all but one", 20, 19, false, 19, 1, 19},
        {"the whole stack is no split", 20, 20, false, 0, 20, 0},
        {"more than the stack", 20, 25, false, 0, 20, 0},
        {"none", 20, 0, false, 0, 20, 0},
        {"a negative count", 20, -3, false, 0, 20, 0},
        {"a held target", 20, 8, true, 0, 20, 5},
        {"one alone", 1, 1, false, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ammo& stack = Make<Ammo>("9x18", c.from, 60);
        // The price plays no part in the split; it is a mark that shows the new stack is a full
        // copy and not just a name with a count.
        stack.price = 7;
        SlotStore::Place from = &stack;
        SlotStore::Place to;
        if (c.toHeld) to = &Make<Ammo>("5.45x39", 5, 60);
        EXPECT_EQ(SlotStore::Split(engine, from, to, c.units), c.expectMoved);
        backend.Step();
        ASSERT_EQ(from.Get(), &stack) << "the stack stays in its place";
        EXPECT_EQ(from->stack, c.expectFrom);
        EXPECT_EQ(to ? to->stack : 0, c.expectTo);
        if (c.expectMoved) {
            EXPECT_NE(to.Get(), from.Get());
            EXPECT_EQ(to->nameRus, "9x18") << "a copy of the stack";
            EXPECT_EQ(to->price, 7);
        }
    }
    SlotStore::Place none, free;
    EXPECT_EQ(SlotStore::Split(engine, none, free, 1), 0) << "from a free place";
}

// PutItem places a copy in a free place or adds the whole count to a stack below its maximum, so
// 40 + 25 becomes 65 of 60. A stack already at 60 refuses everything. The given item keeps its 25
// units in all three outcomes, so the caller must remove it if it was meant to be handed over.
TEST_F(SlotStoreTest, APutFillsAFreePlaceOrAStackWithRoomWithoutACap) {
    struct Case {
        const char* what;
        int held;  // 0: the place is free
        int expectStack;
        SlotStore::Put expect;
    };
    const Case cases[] = {
        {"free", 0, 25, SlotStore::Put::Placed},
        {"room", 40, 65, SlotStore::Put::Stacked},
        {"full", 60, 60, SlotStore::Put::Full},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ammo& given = Make<Ammo>("9x18", 25, 60);
        SlotStore::Place place;
        if (c.held) place = &Make<Ammo>("9x18", c.held, 60);
        EXPECT_EQ(SlotStore::PutItem(engine, place, given), c.expect);
        ASSERT_TRUE(place);
        EXPECT_NE(place.Get(), &given);
        EXPECT_EQ(place->stack, c.expectStack);
        EXPECT_EQ(given.stack, 25);
    }
}

// Restore builds a new item of the saved class, so the cast to Head succeeds and the Head's
// durability returns with it. Saving a free place deletes the key; otherwise the item last saved
// there would come back on the next restore.
TEST_F(SlotStoreTest, ASavedPlaceComesBackAsItsKindAndAFreeOneRemovesItsKey) {
    Head& head = Make<Head>("Каска", 1, 1);
    head.durability = 37;
    SlotStore::Place place = &head;
    SlotStore::Save(engine.Prefs(), "Slot1", place);

    SlotStore::Place restored;
    ASSERT_TRUE(SlotStore::Restore(engine, "Slot1", restored));
    auto* back = dynamic_cast<Head*>(restored.Get());
    ASSERT_NE(back, nullptr);
    EXPECT_NE(back, &head);
    EXPECT_EQ(back->durability, 37);

    SlotStore::Save(engine.Prefs(), "Slot1", SlotStore::Place{});
    EXPECT_FALSE(engine.Prefs().HasKey("Slot1"));
    // The place still holds the item restored earlier. A false result means it was not touched, so
    // a caller that wants it free has to clear it.
    EXPECT_FALSE(SlotStore::Restore(engine, "Slot1", restored));
    EXPECT_EQ(restored.Get(), back) << "no entry leaves the place as it is";
}

}  // namespace
