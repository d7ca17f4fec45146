// Head and body armour: effective protection from durability, wear with its floor and the one-shot
// repair notice, repair, dismantling and the Russian description. Both kinds share these rules, so
// most cases run on both.
#include <gtest/gtest.h>

#include "items/Body.h"
#include "items/Head.h"
#include "state/PlayerData.h"
#include "tests/items/ItemScene.h"

using namespace engine;

namespace {

// The fixture is a template, so the test bodies reach its members through this->; without it the
// compiler would not look them up in the base class.
template <class Armour>
class ArmourTest : public ::testing::Test {
protected:
    // All seven protections get the same stock value, so one expected number covers them. They are
    // set inside the setup function so that the effective values are already computed when Fresh
    // returns; fields changed later need a call that recomputes them.
    Armour& Fresh(int durability, int stock) {
        return scene.Item<Armour>("Противогаз", [&](Armour& a) {
            a.radArmor = a.flameArmor = a.electroArmor = a.chemistryArmor = stock;
            a.psiArmor = a.mutArmor = a.armor = stock;
            a.durability = durability;
        });
    }
    // The result is a reference, so a test can assign the worn armour through it. The branch must
    // be if constexpr: the two fields have different types, and the one not chosen would not
    // compile for the other kind.
    static Ref<Armour>& Worn() {
        if constexpr (std::is_same_v<Armour, Head>)
            return PlayerData::data.head;
        else
            return PlayerData::data.body;
    }
    ItemScene scene;
};

using Kinds = ::testing::Types<Head, Body>;
TYPED_TEST_SUITE(ArmourTest, Kinds);

}  // namespace

// From a durability of 80 up the protection is the full stock. Below that it is (durability + 20)
// * stock / 100 in whole numbers, with the fraction dropped: 79 and 33 give 99 * 33 / 100 = 32,
// and 5 and 7 give 25 * 7 / 100 = 1. Zero durability still leaves a fifth, and a negative one is
// not clamped: -30 and 50 give -5.
TYPED_TEST(ArmourTest, EffectiveProtectionFollowsDurability) {
    struct Case {
        int durability, stock, effective;
    };
    for (const Case c : {Case{100, 33, 33},
                         {80, 33, 33},
                         {79, 33, 32},
                         {50, 10, 7},
                         {5, 7, 1},
                         {0, 50, 10},
                         {-30, 50, -5}}) {
        SCOPED_TRACE(testing::Message() << c.durability << " " << c.stock);
        auto& a = this->Fresh(c.durability, c.stock);
        for (int v : {a.radArmorTrue, a.flameArmorTrue, a.electroArmorTrue, a.chemistryArmorTrue,
                      a.psiArmorTrue, a.mutArmorTrue, a.armorTrue})
            EXPECT_EQ(v, c.effective);
    }
}

// The product is about -4 * 10^18, which overflows an int but fits in 64 bits. Divided by 100 it
// is still far below the range of int, and the expected result is the lowest int.
TYPED_TEST(ArmourTest, EffectiveProtectionOfDamagedDataStaysDefined) {
    auto& a = this->Fresh(-2000000000, 2000000000);
    EXPECT_EQ(a.armorTrue, INT_MIN);
}

// Whether the notice was shown is remembered per item and is not carried over by CopyComponent.
// The original and the copy each show it once, which makes two windows.
TYPED_TEST(ArmourTest, ACopyStartsWithTheRepairNoticeNotYetShown) {
    auto& a = this->Fresh(0, 50);
    a.DurabilityControl(-5);  // the notice, once
    auto& copy = this->scene.engine.CopyComponent(a);
    copy.DurabilityControl(-5);
    EXPECT_EQ(this->scene.Windows("Notice").size(), 2u) << "the copy has not shown it yet";
}

// Wear lowers the durability but stops at 5, so 9 - 5 ends at 5 and not 4, while 11 ends at 6. The
// protection is recomputed in the same call: at 5 it is 25 * 50 / 100 = 12, and at 95 it is the
// full 50.
TYPED_TEST(ArmourTest, WearStopsAtFiveAndRecomputes) {
    struct Case {
        int from, to;
    };
    for (const Case c : {Case{10, 5}, {9, 5}, {11, 6}, {5, 5}, {100, 95}}) {
        SCOPED_TRACE(c.from);
        auto& a = this->Fresh(c.from, 50);
        a.DurabilityControl(-5);
        EXPECT_EQ(a.durability, c.to);
        EXPECT_EQ(a.armorTrue, c.to >= 80 ? 50 : (c.to + 20) * 50 / 100);
    }
}

// The notice appears on the first wear at zero durability and not on the second. Armour that is
// already below the floor is not lifted to 5 by wear: it stays at 0, with a protection of 20 * 50
// / 100 = 10.
TYPED_TEST(ArmourTest, RepairNoticeIsShownOnceUntilWearFindsTheArmourSoundAgain) {
    auto& a = this->Fresh(0, 50);
    // The notice text begins with names, which is set by hand because this test does not call
    // ComposeDescription.
    a.names = "Противогаз";
    a.DurabilityControl(-5);
    a.DurabilityControl(-5);
    auto notices = this->scene.Windows("Notice");
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]->nameText->Text(), "Требуется ремонт");
    EXPECT_EQ(
        notices[0]->descText->Text(),
        "Противогаз слишком низкая. Нужно отремонтировать эту броню, иначе она не сможет меня защитить в "
        "бою и от радиации.");
    EXPECT_EQ(a.durability, 0);
    EXPECT_EQ(a.armorTrue, 10);

    a.Repair();
    a.DurabilityControl(-5);  // sound again: the flag clears
    EXPECT_EQ(a.durability, 95);
    // The durability is written directly, since wear alone would stop at 5. The second notice then
    // shows that the flag was cleared and that the text follows the language at that moment.
    a.durability = 0;
    PlayerData::data.language = "ENG";
    a.DurabilityControl(-5);
    notices = this->scene.Windows("Notice");
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[1]->nameText->Text(), "Repair required");
    EXPECT_EQ(notices[1]->descText->Text(),
              "Противогаз needs to be repaired. Otherwise, my armor will not be able to protect me from "
              "radiation and in battle!");
}

TYPED_TEST(ArmourTest, RepairRestoresBelowOneHundredOnly) {
    auto& a = this->Fresh(99, 40);
    // Zero is a marker: if it turns into 40, the repair has recomputed the protection. In the
    // second half it has to stay 0, which shows that a repair at 100 leaves early, without
    // recomputing or playing the sound.
    a.armorTrue = 0;
    this->scene.log.Clear();
    a.Repair();
    EXPECT_EQ(a.durability, 100);
    EXPECT_EQ(a.armorTrue, 40);
    EXPECT_EQ(this->scene.Sounds(), std::vector<std::string>{"Кнопка0"});

    this->scene.log.Clear();
    a.durability = 100;
    a.armorTrue = 0;
    a.Repair();
    EXPECT_EQ(a.armorTrue, 0);
    EXPECT_TRUE(this->scene.Sounds().empty());
}

// The two pieces have the same name and values, so the refusal must go by which object is worn and
// not by its name. The spare one takes its own weight off the player, 10 - 2.5 = 7.5.
TYPED_TEST(ArmourTest, DemountKeepsTheWornArmourAndDismantlesAnother) {
    auto& worn = this->Fresh(100, 10);
    auto& spare = this->Fresh(100, 10);
    spare.weight = 2.5f;
    this->Worn() = Ref<TypeParam>(worn);
    PlayerData::data.weight = 10;
    this->scene.log.Clear();

    worn.Demount();
    EXPECT_EQ(PlayerData::data.weight, 10);
    EXPECT_TRUE(this->scene.Sounds().empty());
    spare.Demount();
    EXPECT_EQ(PlayerData::data.weight, 7.5f);
    EXPECT_EQ(this->scene.Sounds(), std::vector<std::string>{"Кнопка0"});
    // The object is still there right after Demount and goes with the step, so its owner can be
    // read here but not later.
    SceneObject* spareObject = &spare.Owner();
    Ref<SceneObject> gone(spareObject);
    this->scene.backend.Step();
    EXPECT_FALSE(gone);
    EXPECT_TRUE(this->Worn());
}

// The text shows effective values, not stock ones. At 40 the radiation value is 60 * 80 / 100 = 48
// and the armour 60 * 11 / 100 = 6; at 39 they are 47 and 6. The colour of the durability line
// changes between the two: lime at 40, red at 39.
TYPED_TEST(ArmourTest, RussianDescriptionShowsEffectiveValuesDurabilityPriceAndWeight) {
    struct Case {
        int durability;
        const char *rad, *armor, *line;
    };
    for (const Case c : {Case{40, "48", "6", "\nПрочность: <color=lime>40/100</color>"},
                         {39, "47", "6", "\nПрочность: <color=red>39/100</color>"}}) {
        auto& a = this->Fresh(c.durability, 0);
        a.radArmor = 80;
        a.armor = 11;
        a.price = 4500;
        a.weight = 10.7f;
        a.nameEng = "Gas mask";
        // The stock values were changed after Fresh had computed the effective ones from 0. A wear
        // of 0 recomputes them and leaves the durability as it is; without it the text would show
        // 0% throughout.
        a.DurabilityControl(0);
        a.ComposeDescription();
        EXPECT_EQ(a.names, "Противогаз");
        EXPECT_EQ(
            a.description,
            "\n <color=green>" + std::string(c.rad) +
                "%</color> - радиация"
                "\n <color=green>0%</color> - огонь"
                "\n <color=green>0%</color> - электро"
                "\n <color=green>0%</color> - химия"
                "\n <color=green>0%</color> - пси"
                "\n <color=green>0%</color> - мутанты"
                "\n <color=green>" +
                c.armor + "%</color> - пулестойк" + c.line +
                "\nСр.Цена: <color=white>4500₽</color>\nВес: <color=white>10.7 кг</color>");
    }
    auto& a = this->Fresh(100, 1);
    a.nameEng = "Gas mask";
    PlayerData::data.language = "ENG";
    a.ComposeDescription();
    EXPECT_EQ(a.names, "Gas mask");
    EXPECT_EQ(a.description, "");
}
