// The shipped screens on the shapes phones come in, held either way, and on a tablet and desktop
// windows: every control a player can touch lies on the screen, is at least 48x48 dp with 8 dp to any
// other control, and no text is smaller than a thumb's reading size or cut at its rectangle's edge; the
// controls in the top-right corner hold on to it; every window kind, opened, lies below the top bar and keeps
// its controls on the screen and thumb-sized; and the map, zoomed all the way in, stays on its page.
// Each test prints the smallest control and text it found on each shape, in dp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Random.h"
#include "engine/ui/Letterbox.h"
#include "engine/ui/TextLayout.h"
#if PUSTOSH_HAS_SDL
#include "engine/platform/sdl/SdlLibrary.h"
#include "engine/platform/sdl/TextCache.h"
#endif
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UiSystem.h"
#include "expeditions/ExpeditionMap.h"
#include "expeditions/ReportWindow.h"
#include "inventory/InventorySlot.h"
#include "items/ArmourRules.h"
#include "items/Backpack.h"
#include "items/Body.h"
#include "items/Head.h"
#include "items/ItemMain.h"
#include "items/WeaponOne.h"
#include "items/WeaponTwo.h"
#include "screens/Map.h"
#include "screens/SettingsMemory.h"
#include "state/PlayerData.h"
#include "state/SaveGenerations.h"
#include "tests/state/RecordGuard.h"
#include "windows/Message.h"
#include "windows/Messager.h"
#include "windows/ToastMessage.h"

using namespace engine;

namespace {

// In dp: a thumb's control, the room between two, body text and captions.
constexpr float kThumb = 48;
constexpr float kGap = 8;
constexpr float kBodyText = 14;
constexpr float kCaption = 12;
// The largest font of a caption (the type scale's `small`), in units.
constexpr float kCaptionFont = 18;

struct Shape {
    const char* name;
    int width;  // in dp
    int height;
    float pixelsPerDp;
};
// Phones held sideways and upright (a 20:9 one, 844x390 and a small one), a tablet both ways, a 16:9
// desktop window, a 20:9 phone whose system reports nothing and a 4:3 tablet.
const Shape kShapes[] = {
    {"915x412", 915, 412, 2.6f},
    {"412x915", 412, 915, 2.6f},
    {"844x390", 844, 390, 3},
    {"390x844", 390, 844, 3},
    {"740x360", 740, 360, 2},
    {"360x740", 360, 740, 2},
    {"1280x800", 1280, 800, 2},
    {"800x1280", 800, 1280, 2},
    {"native 1280x720", 1280, 720, 1},
    {"native 2400x1080", 2400, 1080, 1},
    {"native 1600x1200", 1600, 1200, 1},
};

// A text as drawn: where its lines lie, in canvas units.
struct Text {
    std::string path;
    Rect rect;
    const Canvas* canvas;
    float size;
};

// The smallest control side and text found on a shape, in dp.
struct Smallest {
    float control = 1e9f;
    float text = 1e9f;
};

struct Control {
    std::string path;
    Rect rect;  // on the screen
    const Canvas* canvas;
};

class PhoneLayoutTest : public ::testing::Test {
protected:
#if PUSTOSH_HAS_SDL
    // Texts are measured with the game's own font, as the front end measures them.
    PhoneLayoutTest() {
        TextMetrics::Install(
            [this](std::string_view text, float size) {
                return font.Width(text, static_cast<int>(std::lround(size)));
            },
            [this](float size) {
                return static_cast<float>(font.LineSkip(static_cast<int>(std::lround(size))));
            });
    }
    ~PhoneLayoutTest() override {
        TextMetrics::Install({}, {});
    }
#endif

    void Open(const char* scene, const Shape& shape) {
        RecordGuard::Reset();
        AssetLoader::Install(engine, PUSTOSH_ASSETS);
        const Letterbox box(static_cast<int>(std::lround(shape.width * shape.pixelsPerDp)),
                            static_cast<int>(std::lround(shape.height * shape.pixelsPerDp)),
                            shape.pixelsPerDp);
        engine.SetScreenSize(box.ScreenSize());
        dpPerUnit = box.Scale() / shape.pixelsPerDp;
        // The phone's own density, and one pixel a dp as in a desktop browser and the screenshots.
        pixelsPerUnit = {box.Scale()};
        if (shape.pixelsPerDp != 1) pixelsPerUnit.push_back(dpPerUnit);
        current = shape.name;
        std::vector<std::string> problems;
        auto loaded = SceneLoader(PUSTOSH_ASSETS).Load(engine, scene, problems);
        ASSERT_NE(loaded, nullptr) << (problems.empty() ? "" : problems.front());
        engine.RunScene(std::move(loaded));
        Settle();
    }
    void TearDown() override {
        for (const auto& [shape, smallest] : found)
            std::cout << shape << ": smallest control " << smallest.control << " dp, smallest text "
                      << smallest.text << " dp\n";
    }

    // Long enough for every window to have grown in.
    void Settle() {
        backend.RunFor(0.3);
    }

    // The shown controls under `root` (everything when null), with their rectangles on the screen.
    std::vector<Control> Controls(const SceneObject* root = nullptr) const {
        std::vector<Control> out;
        for (const auto& [object, canvas] : DrawOrder::Collect(engine)) {
            if (!canvas || !IsControl(*object) || !Under(*object, root)) continue;
            out.push_back({object->Path(), OnScreen(*object), canvas});
        }
        return out;
    }
    static Rect OnScreen(const SceneObject& o) {
        const Rect r = Rect::OfObject(o);
        const Canvas& canvas = *Canvas::Of(o);
        const Vec2 a = canvas.CanvasToScreen({r.left, r.top});
        const Vec2 b = canvas.CanvasToScreen({r.Right(), r.Bottom()});
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
    // Every shown text under `root` fits its rectangle: none is cut at an edge.
    void ExpectTextsFit(const SceneObject* root = nullptr) {
        std::vector<Text> drawn;
        for (const auto& [object, canvas] : DrawOrder::Collect(engine)) {
            const auto* label = object->GetComponent<Label>();
            if (!canvas || !label || !label->Running() || !label->Visible() || !Under(*object, root))
                continue;
            const Vec2 box = object->LaidOutSize();
            const float size = label->FontSize();
            const auto lines = TextLayout::Lay(
                TextMarkup::Parse(label->Text(), label->GetColor()),
                [size](std::string_view t) {
                    return TextMetrics::WidthOf(t, size) * TextMetrics::kDrawnWider;
                },
                box.x, label->Wrap());
            float widest = 0;
            for (const auto& line : lines)
                widest = std::max(widest, line.width);
            SCOPED_TRACE(object->Path() + ": " + label->Text());
            const float tall = static_cast<float>(lines.size()) * TextMetrics::LineHeightAt(size);
            EXPECT_LE(tall, box.y + 1);
            EXPECT_LE(widest, box.x + 1);
            ExpectDrawnWhole(*label, box);
            if (label->Text().empty()) continue;
            drawn.push_back({object->Path(), Drawn(*object, *label, widest, tall), canvas, size});
            // Inside the panel it is written on (a price may hang under its slot).
            for (const SceneObject* p = object->Parent(); p; p = p->Parent()) {
                if (!p->GetComponent<Image>() || IsControl(*p)) continue;
                const Rect on = Rect::OfObject(*p);
                const Rect text = drawn.back().rect;
                EXPECT_TRUE(text.left >= on.left - 1 && text.Right() <= on.Right() + 1 &&
                            text.top >= on.top - 1 && text.Bottom() <= on.Bottom() + 1)
                    << "spills out of " << p->Path() << ": " << text.left << "," << text.top << " "
                    << text.width << "x" << text.height << " in " << on.left << "," << on.top << " "
                    << on.width << "x" << on.height;
                break;
            }
            const float dp = size * dpPerUnit;
            EXPECT_GE(dp, size > kCaptionFont ? kBodyText : kCaption);
            Smallest& smallest = found[current];
            smallest.text = std::min(smallest.text, dp);
        }
        // No text is written over another.
        for (std::size_t i = 0; i < drawn.size(); ++i)
            for (std::size_t j = i + 1; j < drawn.size(); ++j) {
                const Text& a = drawn[i];
                const Text& b = drawn[j];
                if (a.canvas != b.canvas || Nested(a.path, b.path) || Nested(b.path, a.path)) continue;
                // A line is taller than its letters by the font's leading,
                const float ia = a.rect.height * 0.1f;
                const float ib = b.rect.height * 0.1f;
                // and words side by side keep a space between them.
                const float space = std::min(a.size, b.size) * 0.25f;
                const bool apart =
                    a.rect.Right() + space <= b.rect.left || b.rect.Right() + space <= a.rect.left ||
                    a.rect.Bottom() - ia <= b.rect.top + ib || b.rect.Bottom() - ib <= a.rect.top + ia;
                EXPECT_TRUE(apart) << a.path << " is written over " << b.path;
            }
    }
    // The text as the screen draws it, at each density the shape is tried at: the font at a whole
    // number of pixels, wrapped in the rectangle's pixels, its lines a whole number of pixels apart, so
    // no line is cut at the rectangle's edge.
    void ExpectDrawnWhole(const Label& label, Vec2 box) {
#if PUSTOSH_HAS_SDL
        for (const float scale : pixelsPerUnit) {
            const int pixels = static_cast<int>(std::lround(label.FontSize() * scale));
            const float wide = std::round(box.x * scale);
            const auto lines = TextLayout::Lay(
                TextMarkup::Parse(label.Text(), label.GetColor()),
                [this, pixels](std::string_view t) { return font.Width(t, pixels); }, wide, label.Wrap());
            float widest = 0;
            for (const auto& line : lines)
                widest = std::max(widest, line.width);
            const auto tall = static_cast<float>(font.BlockHeight(lines.size(), pixels));
            EXPECT_LE(tall, std::round(box.y * scale) + 1) << "drawn at " << scale << " pixels a unit";
            EXPECT_LE(widest, wide + 1) << "drawn at " << scale << " pixels a unit";
        }
#else
        (void)label;
        (void)box;
#endif
    }

    // Where a label's text is drawn in its rectangle, by its alignment, in canvas units.
    static Rect Drawn(const SceneObject& object, const Label& label, float wide, float tall) {
        const Rect box = Rect::OfObject(object);
        const int align = static_cast<int>(label.GetAlignment());
        const float x = align % 3 == 0   ? box.left
                        : align % 3 == 1 ? box.left + (box.width - wide) / 2
                                         : box.Right() - wide;
        const float y = align / 3 == 0   ? box.top
                        : align / 3 == 1 ? box.top + (box.height - tall) / 2
                                         : box.Bottom() - tall;
        return {x, y, wide, tall};
    }

    // Every picture in a window lies on its panel.
    static void ExpectPicturesOnPanel(const SceneObject& window) {
        const SceneObject& panel = *window.FindChild("Panel");
        const Rect on = OnScreen(panel);
        ForEachUnder(panel, [&](const SceneObject& o) {
            const auto* image = o.GetComponent<Image>();
            if (!image || !image->visible || !o.ActiveInHierarchy()) return;
            const Rect at = OnScreen(o);
            EXPECT_TRUE(at.left >= on.left - 1 && at.Right() <= on.Right() + 1 && at.top >= on.top - 1 &&
                        at.Bottom() <= on.Bottom() + 1)
                << o.Path() << " lies off its window's panel";
        });
    }
    static void ForEachUnder(const SceneObject& root, const std::function<void(const SceneObject&)>& visit) {
        for (const auto& child : root.Children()) {
            visit(*child);
            ForEachUnder(*child, visit);
        }
    }

    static bool IsControl(const SceneObject& o) {
        for (const auto& c : o.Components())
            if (c->Running() && dynamic_cast<PointerHandler*>(c.get())) return true;
        return false;
    }
    static bool Under(const SceneObject& o, const SceneObject* root) {
        for (const SceneObject* p = &o; p; p = p->Parent())
            if (!root || p == root) return true;
        return false;
    }

    void ExpectOnScreenAndThumbSized(const std::vector<Control>& controls) {
        const Vec2 screen = engine.ScreenSize();
        for (const Control& c : controls) {
            SCOPED_TRACE(c.path);
            EXPECT_GE(c.rect.left, -0.5f);
            EXPECT_GE(c.rect.top, -0.5f);
            EXPECT_LE(c.rect.Right(), screen.x + 0.5f);
            EXPECT_LE(c.rect.Bottom(), screen.y + 0.5f);
            EXPECT_GE(c.rect.width * dpPerUnit, kThumb - 0.01f);
            EXPECT_GE(c.rect.height * dpPerUnit, kThumb - 0.01f);
            Smallest& smallest = found[current];
            smallest.control =
                std::min({smallest.control, c.rect.width * dpPerUnit, c.rect.height * dpPerUnit});
        }
    }

    // Closer than the room a thumb needs between two controls.
    bool TooClose(const Rect& a, const Rect& b) const {
        const float gap = kGap / dpPerUnit - 0.5f;
        return a.left - gap < b.Right() && b.left - gap < a.Right() && a.top - gap < b.Bottom() &&
               b.top - gap < a.Bottom();
    }
    static bool Nested(const std::string& outer, const std::string& inner) {
        return inner.size() > outer.size() && inner.compare(0, outer.size() + 1, outer + "/") == 0;
    }
    void ExpectNoOverlaps(const std::vector<Control>& controls) const {
        for (std::size_t i = 0; i < controls.size(); ++i)
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const Control& a = controls[i];
                const Control& b = controls[j];
                // A panel of its own canvas lies above the screen it covers.
                if (a.canvas != b.canvas || Nested(a.path, b.path) || Nested(b.path, a.path)) continue;
                EXPECT_FALSE(TooClose(a.rect, b.rect)) << a.path << " is closer than 8 dp to " << b.path;
            }
    }

#if PUSTOSH_HAS_SDL
    SdlLibrary library{0};
    TextCache font{std::string(PUSTOSH_ASSETS) + "/Fonts/DejaVuSans.ttf"};
#endif
    Engine engine;
    UiSystem ui{engine};
    HeadlessBackend backend{engine};
    float dpPerUnit = 1;
    std::vector<float> pixelsPerUnit{1};
    std::string current;
    std::map<std::string, Smallest> found;
    RecordGuard record;
};

// Every shape in Russian, and the small phone both ways in English too: its words run longer.
std::vector<std::pair<Shape, const char*>> ShapesAndLanguages() {
    std::vector<std::pair<Shape, const char*>> runs;
    for (const Shape& shape : kShapes)
        runs.emplace_back(shape, "RUS");
    runs.emplace_back(kShapes[4], "ENG");
    runs.emplace_back(kShapes[5], "ENG");
    return runs;
}

}  // namespace

TEST_F(PhoneLayoutTest, StartScreenControlsOnEveryShape) {
    // A saved game with more generations than a page of the load panel shows.
    engine.Prefs().SetString(PlayerData::kRecordKey, "{\"level\":12,\"rubles\":1234567}");
    for (int i = 0; i < 7; ++i)
        engine.Prefs().AddGeneration(SaveGenerations::kTenMinutes, 1766664000 + i * 600, 6);
    engine.Prefs().AddGeneration(SaveGenerations::kReplaced, 1766664000, 3);
    // In either language the player may have chosen last time: the English texts are longer.
    for (const char* language : {"RUS", "ENG"})
        for (const Shape& shape : kShapes) {
            SCOPED_TRACE(std::string(shape.name) + " " + language);
            engine.Prefs().SetString(SettingsMemory::kKey,
                                     std::string(R"({"language":")") + language + "\"}");
            Open("Start", shape);
            const auto controls = Controls();
            EXPECT_FALSE(controls.empty());
            ExpectOnScreenAndThumbSized(controls);
            ExpectNoOverlaps(controls);
            ExpectTextsFit();

            const Rect load = Controls(engine.GetScene().Find("Canvas/Menu/Load")).at(0).rect;
            backend.Tap({load.left + load.width / 2, load.top + load.height / 2});
            Settle();
            ASSERT_TRUE(engine.GetScene().Find("LoadPanel/Next")->ActiveInHierarchy());
            ExpectOnScreenAndThumbSized(Controls());
            ExpectNoOverlaps(Controls());
            ExpectTextsFit();
        }
}

TEST_F(PhoneLayoutTest, MainScreenControlsOnEveryShapeWithTheCornerControlsInTheirCorner) {
    for (const auto& [shape, language] : ShapesAndLanguages()) {
        SCOPED_TRACE(std::string(shape.name) + " " + language);
        engine.Prefs().SetString(SettingsMemory::kKey, std::string(R"({"language":")") + language + "\"}");
        Open("Main", shape);
        ASSERT_EQ(PlayerData::data.language, language);
        // The help and the settings controls keep their distance to the top-right corner: as on the
        // reference screen, whatever the width.
        const float right = engine.ScreenSize().x;
        for (const auto& [path, fromRight] :
             {std::pair{"Canvas/HelpButton", 12.0f}, {"Canvas/SettingsButton", 96.0f}}) {
            const auto corner = Controls(engine.GetScene().Find(path));
            ASSERT_EQ(corner.size(), 1U) << path;
            EXPECT_NEAR(right - corner[0].rect.Right(), fromRight, 0.01) << path;
            EXPECT_NEAR(corner[0].rect.top, 8, 0.01) << path;
        }
        // Each page as the tabs open it, then the settings over it.
        const std::pair<const char*, const char*> opens[] = {
            {"Canvas/Tabs/TraderTab", "Trader"},
            {"Trader/Panel/SwitchButton", "Trader/Panel/Sales"},
            {"Canvas/Tabs/MapTab", "Canvas/Pages/MapPage"},
            {"Canvas/Tabs/EquipmentTab", "Canvas/Pages/Equipment"},
            {"Canvas/SettingsButton", "Canvas/Settings"}};
        for (const auto& [control, page] : opens) {
            SCOPED_TRACE(control);
            const Rect at = Controls(engine.GetScene().Find(control)).at(0).rect;
            backend.Tap({at.left + at.width / 2, at.top + at.height / 2});
            Settle();
            EXPECT_TRUE(engine.GetScene().Find(page)->ActiveInHierarchy()) << page;
            const auto controls = Controls();
            ExpectOnScreenAndThumbSized(controls);
            ExpectNoOverlaps(controls);
            ExpectTextsFit();
        }
    }
}

TEST_F(PhoneLayoutTest, EveryWindowKindKeepsItsControlsOnTheScreenAndThumbSized) {
    for (const auto& [shape, language] : ShapesAndLanguages()) {
        SCOPED_TRACE(std::string(shape.name) + " " + language);
        Open("Main", shape);
        PlayerData::data.language = language;
        // Every item of the starting bag and every worn one (the weapon in hand with its reload button),
        // then a notice and a trade window.
        std::vector<ItemMain*> items;
        for (const auto& slot : engine.GetScene().Find("Canvas/Inventory")->Children())
            if (const auto* s = slot->GetComponent<InventorySlot>(); s && s->item)
                items.push_back(s->item.Get());
        const auto& hero = PlayerData::data;
        items.insert(items.end(), {hero.head.Get(), hero.body.Get(), hero.backpack.Get(),
                                   hero.weaponOne.Get(), hero.weaponTwo.Get()});
        std::set<std::string> kinds;
        const Rect topBar = OnScreen(*engine.GetScene().Find("Canvas/TopBar"));
        const auto check = [&](const std::function<void()>& open) {
            open();
            Settle();
            for (const auto& root : engine.GetScene().Roots()) {
                if (root->IsCut() || !root->GetComponent<Message>()) continue;
                SCOPED_TRACE(root->Name());
                kinds.insert(root->Name());
                // Between the top bar, whose readings stay in sight, and the bottom of the screen.
                const Rect panel = OnScreen(*root->FindChild("Panel"));
                EXPECT_GE(panel.top, topBar.Bottom());
                EXPECT_LE(panel.Bottom(), engine.ScreenSize().y);
                const auto controls = Controls(root.get());
                EXPECT_FALSE(controls.empty());
                ExpectOnScreenAndThumbSized(controls);
                ExpectNoOverlaps(controls);
                ExpectTextsFit(root.get());
                ExpectPicturesOnPanel(*root);
                engine.Destroy(*root);
            }
            backend.Step();
        };
        for (ItemMain* item : items) {
            ASSERT_NE(item, nullptr);
            check([item] { item->FillMainMessage(); });
        }
        // A head in the bag worn down against a whole one worn, and the other way round: every figure
        // differs, the longest text a head window shows.
        for (ItemMain* item : items) {
            auto* head = dynamic_cast<Head*>(item);
            if (!head || head == hero.head.Get()) continue;
            for (const auto& [mine, worn] : {std::pair{1, 100}, std::pair{100, 1}}) {
                const int keptMine = head->durability;
                const int keptWorn = hero.head->durability;
                const auto wear = [&](int m, int w) {
                    head->durability = m;
                    hero.head->durability = w;
                    ArmourRules<Head>::DefenseControl(*head);
                    ArmourRules<Head>::DefenseControl(*hero.head.Get());
                };
                wear(mine, worn);
                check([head] { head->FillMainMessage(); });
                wear(keptMine, keptWorn);
            }
        }
        Messager& messager = *Messager::Find(engine);
        check([&] { messager.SendStandartMessage("Пустошь", std::string(400, 'a')); });
        check([&] { messager.SendTradeMessageBuy(*items.front()); });
        check([&] { messager.SendTradeMessageSell(*items.front()); });
        // Every place's window, and the report of the deepest place with the bag nearly full.
        SceneObject& mapPage = *engine.GetScene().Find("Canvas/Pages/MapPage");
        mapPage.SetActive(true);
        backend.Step();
        auto& map = *mapPage.GetComponent<ExpeditionMap>();
        for (std::size_t i = 0; i < map.Book().places.size(); ++i)
            check([&] { map.OpenPlace(static_cast<int>(i)); });
        check([&] {
            PlayerData::data.health = PlayerData::data.maxHealth;
            map.Go(static_cast<int>(map.Book().places.size()) - 1);
        });
        EXPECT_EQ(kinds.size(), 12U) << "eight item windows, the notice, the trade window, a place, a report";
        // The short message that confirms an action lies on the screen, under the top bar, at its bottom
        // (upright, its middle is where a window shows the figures the action changed).
        // It takes no tap: over the main screen and over a window, a tap anywhere on its plate reaches
        // what it reached before the message showed.
        for (const bool overWindow : {false, true}) {
            SCOPED_TRACE(overWindow ? "over a window" : "over the main screen");
            if (overWindow) items.front()->FillMainMessage();
            Settle();
            const auto receivers = [&](const Rect& on) {
                std::vector<const SceneObject*> found;
                for (int i = 0; i <= 8; ++i)
                    for (int j = 0; j <= 2; ++j)
                        found.push_back(ui.ReceiverAt({on.left + on.width * static_cast<float>(i) / 8,
                                                       on.top + on.height * static_cast<float>(j) / 2}));
                return found;
            };
            ToastMessage::Show(engine, "Отделено: «7,62х54» ×10");
            Settle();
            SceneObject* toast = engine.GetScene().Find("ToastWindow");
            ASSERT_NE(toast, nullptr);
            const Rect plate = OnScreen(*toast->FindChild("Panel"));
            EXPECT_GE(plate.top, topBar.Bottom());
            EXPECT_LE(plate.Bottom(), engine.ScreenSize().y);
            EXPECT_GE(plate.Bottom(), engine.ScreenSize().y - 100 / dpPerUnit);
            ExpectTextsFit(toast);
            const auto withToast = receivers(plate);
            engine.Destroy(*toast);
            backend.Step();
            EXPECT_EQ(withToast, receivers(plate));
            for (const auto& root : engine.GetScene().Roots())
                if (!root->IsCut() && root->GetComponent<Message>()) engine.Destroy(*root);
            backend.Step();
        }
    }
}

// What was found lies on the report's window, in fewer columns upright where the window is narrower,
// and the window's close button stays on the small phone's screen held either way.
TEST_F(PhoneLayoutTest, TheReportOfEveryPlaceKeepsWhatWasFoundOnItsWindow) {
    for (const Shape& shape : {kShapes[1], kShapes[4], kShapes[5]}) {
        SCOPED_TRACE(shape.name);
        Open("Main", shape);
        SceneObject& page = *engine.GetScene().Find("Canvas/Pages/MapPage");
        page.SetActive(true);
        backend.Step();
        auto& map = *page.GetComponent<ExpeditionMap>();
        int cells = 0;
        for (std::size_t i = 0; i < map.Book().places.size(); ++i) {
            PlayerData::data.health = PlayerData::data.maxHealth;
            map.Go(static_cast<int>(i));
            Settle();
            SceneObject* report = engine.GetScene().Find("ReportWindow");
            ASSERT_NE(report, nullptr);
            for (const auto& cell : report->FindChild("Panel")->FindChild("Items")->Children())
                cells += cell->ActiveInHierarchy();
            ExpectPicturesOnPanel(*report);
            ExpectTextsFit(report);
            ExpectOnScreenAndThumbSized(Controls(report));
            engine.Destroy(*report);
            backend.Step();
        }
        EXPECT_GT(cells, 1) << "the trips found something";
    }
}

TEST_F(PhoneLayoutTest, ThePlaceMarkersStayApartOnThePageAtEveryZoom) {
    Open("Main", kShapes[0]);
    SceneObject& page = *engine.GetScene().Find("Canvas/Pages/MapPage");
    engine.GetScene().Find("Canvas/Pages/Equipment")->SetActive(false);
    page.SetActive(true);
    Map& map = *page.GetComponent<Map>();
    for (int zoom = map.mn_zoom; zoom <= map.mx_zoom; ++zoom) {
        SCOPED_TRACE(zoom);
        map.ChangeScale(zoom - map.Scale());
        Settle();
        const auto controls = Controls();
        ExpectOnScreenAndThumbSized(controls);
        ExpectNoOverlaps(controls);
        const Rect inside = Rect::OfObject(page);
        const Rect header = Rect::OfObject(*page.FindChild("Header"));
        for (const auto& marker : page.FindChild("Places")->Children()) {
            const Rect at = Rect::OfObject(*marker);
            EXPECT_GE(at.top, header.Bottom()) << marker->Name();
            EXPECT_GE(at.left, inside.left) << marker->Name();
            EXPECT_LE(at.Right(), inside.Right()) << marker->Name();
            EXPECT_LE(at.Bottom(), inside.Bottom()) << marker->Name();
        }
    }
}

TEST_F(PhoneLayoutTest, TheMapAtItsLargestStaysInsideItsPageUnderTheHeader) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        Open("Main", shape);
        SceneObject& page = *engine.GetScene().Find("Canvas/Pages/MapPage");
        page.SetActive(true);
        Map& map = *page.GetComponent<Map>();
        map.ChangeScale(map.mx_zoom);
        backend.Step();
        const Rect inside = Rect::OfObject(page);
        const Rect header = Rect::OfObject(*page.FindChild("Header"));
        const Rect picture = Rect::OfObject(*page.FindChild("Map"));
        const float rim = 10;  // the page frame's metal
        EXPECT_GE(picture.left, inside.left + rim);
        EXPECT_LE(picture.Right(), inside.Right() - rim);
        EXPECT_GE(picture.top, header.Bottom());
        EXPECT_LE(picture.Bottom(), inside.Bottom() - rim);
    }
}

// Turning the phone: a window open before it stays open and fits the turned screen, and a drag under way
// ends where the finger lifts on the turned screen.
TEST_F(PhoneLayoutTest, TurningThePhoneKeepsTheOpenWindowAndTheDrag) {
    Open("Main", kShapes[0]);
    const auto turn = [this](const Shape& shape) {
        const Letterbox box(static_cast<int>(std::lround(shape.width * shape.pixelsPerDp)),
                            static_cast<int>(std::lround(shape.height * shape.pixelsPerDp)),
                            shape.pixelsPerDp);
        engine.SetScreenSize(box.ScreenSize());
        Settle();
    };
    const auto centre = [this](const char* path) {
        const Rect r = OnScreen(*engine.GetScene().Find(path));
        return Vec2{r.left + r.width / 2, r.top + r.height / 2};
    };
    PlayerData::data.body->FillMainMessage();
    Settle();
    turn(kShapes[1]);
    SceneObject* window = engine.GetScene().Find("BodyWindow");
    ASSERT_NE(window, nullptr);
    const Rect panel = OnScreen(*window->FindChild("Panel"));
    EXPECT_GE(panel.left, 0);
    EXPECT_LE(panel.Right(), engine.ScreenSize().x);
    engine.Destroy(*window);
    turn(kShapes[0]);

    auto* from = engine.GetScene().Find("Canvas/Inventory/Slot1")->GetComponent<InventorySlot>();
    auto* to = engine.GetScene().Find("Canvas/Inventory/Slot30")->GetComponent<InventorySlot>();
    ASSERT_TRUE(from->item && !to->item);
    const std::string moved = from->item->nameRus;
    const Vec2 start = centre("Canvas/Inventory/Slot1");
    backend.PointerDown(start);
    backend.Step();
    backend.PointerMove({start.x + 30, start.y + 30});
    backend.Step();
    turn(kShapes[1]);  // the finger still down
    const Vec2 end = centre("Canvas/Inventory/Slot30");
    backend.PointerMove(end);
    backend.Step();
    backend.PointerUp(end);
    backend.RunFor(0.2);
    ASSERT_TRUE(to->item);
    EXPECT_EQ(to->item->nameRus, moved);
    EXPECT_FALSE(from->item);
}

// The longest report the places give (the deepest one: every hazard it has, the most fights, half of them
// with no cartridges, everything worn worn down, a new level, six finds, two of one article) keeps clear
// of the top bar and fits the screen on every shape; where there is no room for a cell per find, what was
// found is still counted in full, piece by piece.
TEST_F(PhoneLayoutTest, TheLongestReportFitsUnderTheTopBarAndCountsEveryFind) {
    ExpeditionReport report;
    report.minutes = 600;
    report.hazardLoss = {20, 15, 9, 7, 0, 0, 0};
    report.fights = 5;
    report.fightsUnarmed = 3;
    report.fightLoss = 30;
    report.cartridges = 30;
    for (const char* name : {"Винтовка Мосина", "Пистолет Макарова", "Шлем сталкера", "Защитный костюм"})
        report.wear.push_back({name, 12});
    for (const char* name : {"Армейская аптечка", "Винтовка Мосина", "Шлем сталкера", "Армейский рюкзак",
                             "Граната РГД-5", "Граната РГД-5"})
        report.found.push_back({name, name, "Image/UI/slotEmpty", 10});
    report.exp = 1234;
    report.levels = 1;
    std::set<std::string> summed;  // the shapes where the last cell counts the rest
    for (const auto& [shape, language] : ShapesAndLanguages()) {
        SCOPED_TRACE(std::string(shape.name) + " " + language);
        Open("Main", shape);
        PlayerData::data.language = language;
        SceneObject& page = *engine.GetScene().Find("Canvas/Pages/MapPage");
        page.SetActive(true);
        backend.Step();
        auto& map = *page.GetComponent<ExpeditionMap>();
        ASSERT_FALSE(map.Book().places.empty());
        auto* window = dynamic_cast<ReportWindow*>(Messager::Find(engine)->OpenWindow(map.reportWindow));
        ASSERT_NE(window, nullptr);
        window->topBar = map.topBar;
        window->Show(map.Book().places.back(), report);
        Settle();
        const Rect topBar = OnScreen(*engine.GetScene().Find("Canvas/TopBar"));
        const Rect panel = OnScreen(*window->Owner().FindChild("Panel"));
        EXPECT_GE(panel.top, topBar.Bottom());
        EXPECT_LE(panel.Bottom(), engine.ScreenSize().y);
        ExpectTextsFit(&window->Owner());
        ExpectOnScreenAndThumbSized(Controls(&window->Owner()));
        ExpectPicturesOnPanel(window->Owner());
        // Each find has a cell of its own, or is counted in the last cell or the line that counts them.
        int named = 0;
        std::string counted = window->information->Text();
        for (const auto& cell : window->items->Children()) {
            if (!cell->ActiveInHierarchy()) continue;
            const std::string name = cell->FindChild("Name")->GetComponent<Label>()->Text();
            if (cell->FindChild("Icon")->ActiveSelf())
                named += name.find("×2") != std::string::npos ? 2 : 1;
            else
                counted = name;
        }
        if (counted != window->information->Text()) summed.insert(shape.name);
        const std::size_t digit = counted.find_first_of("0123456789");
        const int rest = digit == std::string::npos ? 0 : std::stoi(counted.substr(digit));
        EXPECT_EQ(named + rest, 6) << counted;
        engine.Destroy(window->Owner());
        backend.Step();
    }
    EXPECT_FALSE(summed.empty()) << "no shape short enough for the last cell to count the rest";
}
