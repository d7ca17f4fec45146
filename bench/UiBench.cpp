// UI figures on a screen the size of the main one: the stacking order, the pointer hit test and the 2D
// point test that drag and drop runs every physics step.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {
// A bag of 60 slots (slot, picture, count label) on the main canvas and five open windows of 10 elements.
void BuildMainScreen(Engine& engine) {
    SceneObject& main = engine.GetScene().CreateObject("Canvas");
    main.AddComponent<Canvas>();
    for (int i = 0; i < 60; ++i) {
        SceneObject& slot = main.CreateChild("Slot" + std::to_string(i));
        slot.localPosition = {100.0f + 90.0f * static_cast<float>(i % 10),
                              150.0f + 90.0f * static_cast<float>(i / 10), 0};
        slot.size = {80, 80};
        slot.AddComponent<PointerEvents>();
        slot.AddComponent<BoxCollider2D>();
        SceneObject& picture = slot.CreateChild("Icon");
        picture.size = {70, 70};
        picture.AddComponent<Image>();
        slot.CreateChild("Stack").AddComponent<Label>();
    }
    for (int w = 0; w < 5; ++w) {
        SceneObject& window = engine.GetScene().CreateObject("Window" + std::to_string(w));
        window.AddComponent<Canvas>().sortingOrder = 50 + w;
        window.localPosition = {900, 300, 0};
        for (int e = 0; e < 10; ++e) {
            SceneObject& element = window.CreateChild("Element" + std::to_string(e));
            element.localPosition = {0, static_cast<float>(e * 20), 0};
            element.size = {300, 18};
            element.AddComponent<Label>();
        }
    }
}

void BM_DrawOrder(benchmark::State& state) {
    Engine engine;
    BuildMainScreen(engine);
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawOrder::Collect(engine));
}
BENCHMARK(BM_DrawOrder);

void BM_TopmostAt(benchmark::State& state) {
    Engine engine;
    UiSystem ui(engine);
    BuildMainScreen(engine);
    for (auto _ : state)
        benchmark::DoNotOptimize(ui.TopmostAt({100, 150}));
}
BENCHMARK(BM_TopmostAt);

void BM_PointTest(benchmark::State& state) {
    Engine engine;
    BuildMainScreen(engine);
    for (auto _ : state)
        benchmark::DoNotOptimize(Physics2D::PointTest(engine, {100, 150, 0}));
}
BENCHMARK(BM_PointTest);
}  // namespace
