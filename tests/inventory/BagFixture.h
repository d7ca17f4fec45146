#pragma once
// A small bag scene built in the test: a main camera, a window factory with a notice template, a
// canvas of slots (each with its collider, image child and stack label) and the five worn places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/services/Log.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySlot.h"
#include "items/ItemMain.h"
#include "tests/state/RecordGuard.h"
#include "windows/Messager.h"

class BagFixture : public ::testing::Test {
protected:
    static constexpr int kSlots = 12;
    static constexpr float kCell = 50;

    void SetUp() override;

    // An item of the kind, on an object of its own at the top of the scene.
    template <class Kind>
    Kind& Make(const std::string& nameRus, int stack = 1, int maxStack = 1, float weight = 0) {
        auto& item = engine.GetScene().CreateObject(nameRus).AddComponent<Kind>();
        item.nameRus = nameRus;
        item.stack = stack;
        item.maxStack = maxStack;
        item.weight = weight;
        return item;
    }
    // Puts an item straight into slot i (as a scene would).
    template <class Kind>
    Kind& Fill(int i, const std::string& nameRus, int stack = 1, int maxStack = 1, float weight = 0) {
        Kind& item = Make<Kind>(nameRus, stack, maxStack, weight);
        slots[i]->item = &item;
        return item;
    }
    void FillAll(int from, int to);

    InventorySlot& Slot(int i) { return *slots[i]; }
    ItemMain* ItemIn(int i) { return slots[i]->item.Get(); }
    // Screen centre of slot i: world and screen coincide under this camera.
    engine::Vec2 At(int i) const;
    // Title of the latest notice window, or "" when none opened.
    std::string NoticeTitle();
    int Notices();

    engine::Engine engine;
    engine::HeadlessBackend backend{engine};
    RecordGuard record;
    engine::Log::Capture log;
    Inventory* bag = nullptr;
    std::vector<InventorySlot*> slots;
};
