/*
 * Builds the scene the bag tests run in and reads back what they check. SetUp makes the camera,
 * the notice window's template and its factory, then the row of slots, and last the five worn
 * items, because the record can only point at objects that already exist. The record is shared
 * static data, so each test gets its places pointed at this scene's objects. The closing step lets
 * the new components run once before a test body starts.
 */
#include "tests/inventory/BagFixture.h"

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "items/Backpack.h"
#include "items/Body.h"
#include "items/Head.h"
#include "items/WeaponOne.h"
#include "items/WeaponTwo.h"
#include "state/PlayerData.h"
#include "windows/Message.h"

using namespace engine;

void BagFixture::SetUp() {
    Scene& scene = engine.NewScene("Bag");

    SceneObject& cam = scene.CreateObject("MainCamera");
    cam.SetTag("MainCamera");
    cam.localPosition = {640, 360, 0};
    cam.AddComponent<Camera>();

    // A template is not among the scene's roots, so Notices counts only windows opened from it.
    SceneObject& notice = scene.CreateTemplate("Notice");
    notice.AddComponent<Canvas>();
    auto& window = notice.AddComponent<Message>();
    window.nameText = &notice.CreateChild("Title").AddComponent<Label>();
    window.descText = &notice.CreateChild("Text").AddComponent<Label>();
    SceneObject& factoryObject = scene.CreateObject("Messager");
    factoryObject.SetTag("Messager");
    auto& factory = factoryObject.AddComponent<Messager>();
    factory.message = Ref<Message>(window);

    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& bagObject = canvas.CreateChild("Inventory");
    bag = &bagObject.AddComponent<Inventory>();
    bag->messager = &factory;
    // Indexes count from 0 but names from 1: index 4 is "Slot5", centred at x = 100 + 50 * 4 =
    // 300. The name is also the key the slot saves under. A side of 46 leaves a gap of 4 between
    // neighbours, so a point at one centre touches one slot only.
    for (int i = 0; i < kSlots; ++i) {
        SceneObject& s = bagObject.CreateChild("Slot" + std::to_string(i + 1));
        s.localPosition = {100 + kCell * static_cast<float>(i), 600, 0};
        s.size = {kCell - 4, kCell - 4};
        s.AddComponent<BoxCollider2D>();
        // Has to stay the slot's first child: the slot tests reach the picture through the front
        // of the children.
        SceneObject& icon = s.CreateChild("Icon");
        icon.size = s.size;
        icon.AddComponent<Image>();
        auto& slot = s.AddComponent<InventorySlot>();
        slot.stackT = &s.CreateChild("Stack").AddComponent<Label>();
        slots.push_back(&slot);
        bag->inventory.emplace_back(slot);
    }

    PlayerData::Data& data = PlayerData::data;
    data.messager = &factory;
    data.inventory = bag;
    data.weaponOne = &Make<WeaponOne>("АК-74");
    data.weaponTwo = &Make<WeaponTwo>("ПМ");
    data.head = &Make<Head>("Каска");
    data.body = &Make<Body>("Бронежилет");
    Backpack& backpack = Make<Backpack>("Рюкзак туриста");
    backpack.slotsCount = kSlots;
    data.backpack = &backpack;
    backend.Step();
}

// Fills the half-open range [from, to); each item gets a name of its own, so no two are the same
// article.
void BagFixture::FillAll(int from, int to) {
    for (int i = from; i < to; ++i)
        Fill<ItemMain>(i, "Хлам" + std::to_string(i));
}

Vec2 BagFixture::At(int i) const {
    const Vec3 p = slots[i]->Owner().WorldPosition();
    return {p.x, p.y};
}

int BagFixture::Notices() {
    int n = 0;
    // A cut object can still be listed among the roots, so it is skipped here and in NoticeTitle.
    for (const auto& root : engine.GetScene().Roots())
        if (!root->IsCut() && root->Name() == "Notice") ++n;
    return n;
}

std::string BagFixture::NoticeTitle() {
    std::string title;
    // Each match overwrites the one before, so the last window in root order gives the title.
    for (const auto& root : engine.GetScene().Roots())
        if (!root->IsCut() && root->Name() == "Notice")
            title = root->GetComponent<Message>()->nameText->Text();
    return title;
}
