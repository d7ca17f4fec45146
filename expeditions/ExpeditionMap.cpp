/*
 * Shows the book's places as markers on a map picture that can be zoomed, and runs the trips to
 * them. OnCreate loads the book, OnStart copies one marker per place, and LayOut positions them
 * again when the picture's scale changes. A marker's tap leads to OpenPlace and its window; Go
 * resolves a trip, saves and shows the report. Places, markers and layout points are matched by
 * index, so their order must stay the same.
 */
#include "expeditions/ExpeditionMap.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetLoader.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "expeditions/Expedition.h"
#include "expeditions/ExpeditionText.h"
#include "expeditions/PlaceWindow.h"
#include "expeditions/ReportWindow.h"
#include "inventory/Inventory.h"
#include "screens/Map.h"
#include "sound/SoundManager.h"
#include "state/PlayerData.h"
#include "trading/ItemStorage.h"
#include "windows/Messager.h"

namespace {
const engine::ClassRegistrar<ExpeditionMap> registrar("ExpeditionMap");

// A copy of the window template through the scene's factory, as every window opens.
template <class Window>
Window* Open(engine::Engine& engine, const engine::Ref<Window>& windowTemplate) {
    Messager* messager = Messager::Find(engine);
    if (!messager || !windowTemplate) {
        engine::Log::Write("ExpeditionMap: no window factory or window template, the window is not shown");
        return nullptr;
    }
    // The cast gives null when what opened is not a Window, so both callers test the result.
    return dynamic_cast<Window*>(messager->OpenWindow(engine::Ref<Message>(*windowTemplate)));
}
}  // namespace

void ExpeditionMap::OnCreate() {
    std::vector<std::string> problems;
    book_ = PlaceBook::Load(GetEngine(), problems);
}

void ExpeditionMap::OnStart() {
    MakeMarkers();
    LayOut();
}

void ExpeditionMap::OnFrame() {
    LayOut();
}

void ExpeditionMap::MakeMarkers() {
    if (!markers || !markerTemplate) {
        engine::Log::Write(DisplayText() + ": no marker template or parent, the map shows no places");
        return;
    }
    engine::Engine& engine = GetEngine();
    for (std::size_t i = 0; i < book_.places.size(); ++i) {
        const Place& place = book_.places[i];
        engine::SceneObject& marker = engine.Copy(*markerTemplate, markers.Get());
        marker.SetName(place.id);
        marker.SetActive(true);
        if (auto* icon = marker.FindChild("Icon"))
            if (auto* image = icon->GetComponent<engine::Image>())
                image->picture = engine::AssetLoader::Of(engine).LoadPicture(place.icon);
        if (auto* button = marker.GetComponent<engine::Button>()) {
            // The listener holds a reference to the map and tests it, since the button could be
            // tapped after the map is gone. It keeps an index and not a pointer to the place, and
            // OpenPlace checks that index.
            const engine::Ref<ExpeditionMap> self(*this);
            const int index = static_cast<int>(i);
            button->AddListener([self, index] {
                if (self) self->OpenPlace(index);
            });
        }
        markers_.emplace_back(marker);
    }
}

void ExpeditionMap::LayOut() {
    const engine::SceneObject* picture = zoom ? zoom->map.Get() : nullptr;
    // OnFrame comes here every frame, so the work is skipped while the scale equals the one last
    // laid out. The exact comparison is enough because laidOutScale_ is a plain copy of that
    // value.
    if (!picture || picture->localScale.x == laidOutScale_) return;
    laidOutScale_ = picture->localScale.x;
    const engine::Vec2 size{picture->size.x * picture->localScale.x, picture->size.y * picture->localScale.y};
    // Rebuilt from the book each time, so the pushes made at one scale do not add up at the next.
    // A place a quarter of the way across a picture 800 wide at scale 2 lies (0.25 - 0.5) * 1600 =
    // -400 from the picture's position.
    std::vector<engine::Vec2> points;
    for (const Place& place : book_.places)
        points.push_back({picture->localPosition.x + (place.map.x / PlaceBook::kMapWidth - 0.5f) * size.x,
                          picture->localPosition.y + (place.map.y / PlaceBook::kMapHeight - 0.5f) * size.y});
    Spread(points, kMarkerGap, kBoundsMin, kBoundsMax);
    for (std::size_t i = 0; i < markers_.size() && i < points.size(); ++i)
        if (markers_[i]) markers_[i]->localPosition = {points[i].x, points[i].y, 0};
}

// Moves points until each pair is at least gap apart on one axis, keeping them within lo and hi;
// lo must not exceed hi on either axis, as std::clamp requires. It works in rounds, pushing close
// pairs apart, and falls back to a grid when the rounds run out. Points keep their index
// throughout, because LayOut hands them to the markers by it.
void ExpeditionMap::Spread(std::vector<engine::Vec2>& points, float gap, engine::Vec2 lo, engine::Vec2 hi) {
    auto keepInside = [&](engine::Vec2& p) {
        p.x = std::clamp(p.x, lo.x, hi.x);
        p.y = std::clamp(p.y, lo.y, hi.y);
    };
    constexpr int kRounds = 200;
    for (int round = 0; round < kRounds; ++round) {
        bool moved = false;
        for (std::size_t a = 0; a < points.size(); ++a) {
            for (std::size_t b = a + 1; b < points.size(); ++b) {
                const float dx = points[b].x - points[a].x;
                const float dy = points[b].y - points[a].y;
                if (std::max(std::fabs(dx), std::fabs(dy)) >= gap) continue;
                // Apart along the axis they are already further apart on: the shorter way out.
                const bool alongX = std::fabs(dx) >= std::fabs(dy);
                const float d = alongX ? dx : dy;
                // Each point takes half of what is missing plus half a unit, so rounding does not
                // leave the pair just short. With gap 100 and a distance of 60, each moves 20.5
                // and they end 101 apart, unless the bounds stop one of them.
                const float push = (gap - std::fabs(d)) / 2 + 0.5f;
                // d is 0 only when the points coincide and give no direction. The parity of the
                // indexes then chooses one, so a pile of points is not all pushed the same way.
                const float sign = d > 0 || (d == 0 && (a + b) % 2 == 0) ? 1.0f : -1.0f;
                (alongX ? points[a].x : points[a].y) -= sign * push;
                (alongX ? points[b].x : points[b].y) += sign * push;
                keepInside(points[a]);
                keepInside(points[b]);
                moved = true;
            }
        }
        // A later push can bring an earlier pair together again, so only a whole round without a
        // push shows that all pairs are apart.
        if (!moved) return;
    }
    // Too crowded to push apart (a small page): a grid over the bounds instead, the markers in the order
    // they stand, top rows first, so each still lies roughly where its place is.
    std::vector<std::size_t> order(points.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Indexes are sorted and the points stay put, since a point's place in the vector says which
    // marker it belongs to.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return points[a].y != points[b].y ? points[a].y < points[b].y : points[a].x < points[b].x;
    });
    // Counts the columns that fit with one at each end: a width of 250 with gap 100 gives
    // floor(2.5) + 1 = 3, at 0, 100 and 200. It is at least 1, so the division below never meets
    // zero.
    const auto columns = static_cast<std::size_t>(std::max(1.0f, std::floor((hi.x - lo.x) / gap) + 1));
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::size_t row = k / columns;
        points[order[k]] = {lo.x + static_cast<float>(k % columns) * gap,
                            lo.y + static_cast<float>(row) * gap};
        keepInside(points[order[k]]);
    }
}

void ExpeditionMap::OpenPlace(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= book_.places.size()) return;
    SoundManager::PlaySound("Кнопка0");
    if (auto* window = Open(GetEngine(), placeWindow))
        window->Show(book_.places[static_cast<std::size_t>(index)], index, *this);
}

void ExpeditionMap::Go(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= book_.places.size()) return;
    PlayerData::Data& data = PlayerData::data;
    // Both are dereferenced for the trip below, so a missing one ends it here, before the clock,
    // health or bag has changed.
    if (!data.inventory || !storage) {
        engine::Log::Write(DisplayText() + ": no bag or item storage, no expedition");
        return;
    }
    const Place& place = book_.places[static_cast<std::size_t>(index)];
    // Whatever is on its way into the bag lands first, so the save after the trip holds it.
    data.inventory->FinishWaitingAdds();
    // Drawn before the trip because Expedition::Go seeds this same shared source with it. Stored
    // with the place's id, it is what the trip's draws start from.
    const auto seed = static_cast<std::uint32_t>(engine::Random::Shared().Range(0, INT_MAX));
    engine::Engine& engine = GetEngine();
    engine.Prefs().SetString(kSeedKey, nlohmann::json{{"place", place.id}, {"seed", seed}}.dump());
    lastReport_ = Expedition::Go(place, {data, book_, *storage, *data.inventory}, seed);
    ++trips_;
    const ExpeditionReport& report = lastReport_;
    // The seed, the clock, health, wear, cartridges, loot and counters: one commit.
    if (hero) hero->SaveAll();
    // Opened after the save, so a missing window or factory loses only the display and not the
    // trip's result.
    if (auto* window = Open(engine, reportWindow)) {
        window->topBar = topBar;
        window->Show(place, report);
    }
    if (!report.leftBehind.empty() && data.messager) {
        const bool rus = data.IsRussian();
        data.messager->SendStandartMessage(
            rus ? "Инвентарь полон" : "Inventory is full",
            (rus ? "Пришлось оставить: " : "Left behind: ") + ExpeditionText::LeftBehind(report));
    }
}

void ExpeditionMap::Describe(engine::ClassDescription<ExpeditionMap>& d) {
    d.Field("zoom", &ExpeditionMap::zoom);
    d.Field("markers", &ExpeditionMap::markers);
    d.Field("markerTemplate", &ExpeditionMap::markerTemplate);
    d.Field("placeWindow", &ExpeditionMap::placeWindow);
    d.Field("reportWindow", &ExpeditionMap::reportWindow);
    d.Field("storage", &ExpeditionMap::storage);
    d.Field("hero", &ExpeditionMap::hero);
    d.Field("topBar", &ExpeditionMap::topBar);
    // Both operations take an index that need not come from a marker, which is why each checks its
    // range before using the book.
    d.Operation("OpenPlace", &ExpeditionMap::OpenPlace);
    d.Operation("Go", &ExpeditionMap::Go);
}
