// Engine figures: the every-frame call, copying an item-sized template, JSON of an item-sized object.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/reflect/JsonObject.h"

using namespace engine;

namespace {
// The smallest useful component: its frame call only adds one, so the figure is nearly all the
// engine's own cost of reaching it.
class Ticker : public Component {
public:
    int ticks = 0;
    void OnFrame() override { ++ticks; }
    static void Describe(ClassDescription<Ticker>&) {}
};
// Never used by name: it exists for its constructor, which registers the class during static
// initialization, before any benchmark creates an Engine.
const ClassRegistrar<Ticker> tickerRegistrar("BenchTicker");

// About as many fields as an armour item: texts, numbers and a reference.
class ItemSized : public Component {
public:
    // Cyrillic letters take two bytes in UTF-8, so this short name is 27 bytes. That is more than
    // the usual standard libraries keep inside a std::string, so copying it allocates memory, as
    // it would for a real item.
    std::string names = "Противогаз ГП-5", types = "Head", nameRus = "Противогаз ГП-5",
                nameEng = "Gas mask GP-5";
    std::string quality = "rare", informationRus = "Старый советский противогаз, всё ещё держит фильтр.";
    std::string informationEng = "An old Soviet gas mask; the filter still holds.", category = "Шлем",
                categoryEng = "Helmet";
    float weight = 1.2f;
    int price = 1500, stack = 1, maxStack = 1, sellPrice = 0, buyPrice = 0;
    int radArmor = 30, flameArmor = 5, electroArmor = 0, chemistryArmor = 40, psiArmor = 0, mutArmor = 2,
        armor = 3;
    int radArmorTrue = 30, flameArmorTrue = 5, electroArmorTrue = 0, chemistryArmorTrue = 40,
        psiArmorTrue = 0, mutArmorTrue = 2, armorTrue = 3, durability = 100;
    // Left unset, so the benchmarks handle an empty reference.
    Ref<SceneObject> messager;
    // Lists every member above by name and member pointer. A member added to the class needs its
    // own line here, or the description won't know it and the figures won't include it.
    static void Describe(ClassDescription<ItemSized>& d) {
        d.Field("names", &ItemSized::names);
        d.Field("types", &ItemSized::types);
        d.Field("nameRus", &ItemSized::nameRus);
        d.Field("nameEng", &ItemSized::nameEng);
        d.Field("quality", &ItemSized::quality);
        d.Field("informationRus", &ItemSized::informationRus);
        d.Field("informationEng", &ItemSized::informationEng);
        d.Field("weight", &ItemSized::weight);
        d.Field("price", &ItemSized::price);
        d.Field("stack", &ItemSized::stack);
        d.Field("maxStack", &ItemSized::maxStack);
        d.Field("sellPrice", &ItemSized::sellPrice);
        d.Field("buyPrice", &ItemSized::buyPrice);
        d.Field("messager", &ItemSized::messager);
        d.Field("category", &ItemSized::category);
        d.Field("categoryEng", &ItemSized::categoryEng);
        d.Field("radArmor", &ItemSized::radArmor);
        d.Field("flameArmor", &ItemSized::flameArmor);
        d.Field("electroArmor", &ItemSized::electroArmor);
        d.Field("chemistryArmor", &ItemSized::chemistryArmor);
        d.Field("psiArmor", &ItemSized::psiArmor);
        d.Field("mutArmor", &ItemSized::mutArmor);
        d.Field("armor", &ItemSized::armor);
        d.Field("radArmorTrue", &ItemSized::radArmorTrue);
        d.Field("flameArmorTrue", &ItemSized::flameArmorTrue);
        d.Field("electroArmorTrue", &ItemSized::electroArmorTrue);
        d.Field("chemistryArmorTrue", &ItemSized::chemistryArmorTrue);
        d.Field("psiArmorTrue", &ItemSized::psiArmorTrue);
        d.Field("mutArmorTrue", &ItemSized::mutArmorTrue);
        d.Field("armorTrue", &ItemSized::armorTrue);
        d.Field("durability", &ItemSized::durability);
    }
};
const ClassRegistrar<ItemSized> itemRegistrar("BenchItemSized");

// The library may call this function several times while it looks for a suitable iteration count,
// and the scene is rebuilt each time. Timing starts at the loop, so the building isn't measured.
void BM_EveryFrameCall_10000Components(benchmark::State& state) {
    Engine engine;
    // The count is repeated in the counter below and in the benchmark's name; the three must
    // change together, or the figure per component is wrong.
    for (int i = 0; i < 10000; ++i)
        engine.GetScene().CreateObject("t").AddComponent<Ticker>();
    // Run once outside the loop, so that the one-time work of the first frame doesn't mix with the
    // steady cost.
    engine.Step(1.0 / 60);  // start calls
    for (auto _ : state)
        engine.Step(1.0 / 60);
    // A rate divides the count by the time, and the inversion turns that into time per component
    // call. With 100 iterations in 0.01 s there are 1,000,000 calls, which gives 0.00000001 s, or
    // 10 ns, each.
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 10000,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EveryFrameCall_10000Components)->Unit(benchmark::kMicrosecond);

// Times only the Copy call. The template is built once before the loop, and each copy is removed
// while the clock is stopped.
void BM_CopyItemTemplate(benchmark::State& state) {
    Engine engine;
    SceneObject& tmpl = engine.GetScene().CreateTemplate("item");
    tmpl.AddComponent<ItemSized>();
    for (auto _ : state) {
        SceneObject& copy = engine.Copy(tmpl);
        // Makes the compiler treat the copy as used, so that it can't drop work whose result
        // nobody reads.
        benchmark::DoNotOptimize(&copy);
        // Without this removal the scene would gain an object with each iteration, and later
        // copies would be measured in a fuller scene than early ones. Stopping and restarting the
        // clock has a small cost of its own, which is part of the figure.
        state.PauseTiming();
        engine.Destroy(copy);
        engine.Step(1.0 / 60);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopyItemTemplate)->Unit(benchmark::kMicrosecond);

void BM_WriteItemJson(benchmark::State& state) {
    Engine engine;
    auto& item = engine.GetScene().CreateObject("item").AddComponent<ItemSized>();
    // The returned text is a temporary, so freeing it is measured along with writing it.
    for (auto _ : state)
        benchmark::DoNotOptimize(JsonObject::Write(item));
}
BENCHMARK(BM_WriteItemJson)->Unit(benchmark::kMicrosecond);

void BM_OverwriteItemJson(benchmark::State& state) {
    Engine engine;
    auto& item = engine.GetScene().CreateObject("item").AddComponent<ItemSized>();
    // Written once before the timing and from the same item, so each pass stores the values
    // already there. The item keeps its size, and every iteration does the same work.
    const std::string text = JsonObject::Write(item);
    for (auto _ : state)
        benchmark::DoNotOptimize(JsonObject::Overwrite(item, text));
}
BENCHMARK(BM_OverwriteItemJson)->Unit(benchmark::kMicrosecond);
}  // namespace
