#include "expeditions/PlaceBook.h"

#include <fstream>
#include <set>
#include <sstream>
#include <tuple>
#include <utility>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/reflect/JsonText.h"
#include "engine/services/Log.h"

namespace {

bool IsCategory(const std::string& name) {
    static const std::set<std::string> categories{"medicines", "food",     "weapons", "head",
                                                  "body",      "backpack", "stuff"};
    return categories.count(name) > 0;
}
// Beyond these a trip would overflow the clock's or the record's arithmetic; no real place comes near.
constexpr int kMaxMinutes = 7 * 24 * 60;
constexpr int kMaxAmount = 1000;

// Reads the fields of one object of the file, each problem named after `where`.
class Reader {
public:
    // The object and the problem list are held by reference, so the parsed document must outlive
    // each Reader made from it; `where` is the Reader's own copy.
    Reader(const nlohmann::json& object, std::string where, std::vector<std::string>& problems)
        : object_(object), where_(std::move(where)), problems_(problems) {}

    // The child's place in the file is added to the parent's, so messages begin like
    // "locations.json, place 2 (id), fight: ".
    Reader Child(const nlohmann::json& object, const std::string& where) const {
        return Reader(object, where_ + where, problems_);
    }

    void Problem(const std::string& what) const { problems_.push_back(where_ + ": " + what); }

    // Null means the missing key has already been reported, so callers just fall back without a
    // message of their own.
    const nlohmann::json* Find(const char* key) const {
        const auto it = object_.find(key);
        if (it != object_.end()) return &*it;
        Problem(std::string("\"") + key + "\" is missing");
        return nullptr;
    }

    // An empty result always comes with a problem already noted. ReadFight, ReadLoot and Read
    // count on this and skip their own check on an empty text.
    std::string Text(const char* key) const {
        const nlohmann::json* value = Find(key);
        if (!value) return {};
        if (!value->is_string() || value->get<std::string>().empty()) {
            Problem(std::string("\"") + key + "\" must be a text that is not empty");
            return {};
        }
        return value->get<std::string>();
    }

    // The type is tested before the value is taken, since get throws on a text or an object. 3.0
    // is refused as well, because JSON keeps it as a floating-point number. A refused value
    // becomes `lo`, which is in range, so reading can go on.
    int Whole(const nlohmann::json& value, const std::string& name, int lo, int hi) const {
        const bool fits =
            value.is_number_integer() && value.get<long long>() >= lo && value.get<long long>() <= hi;
        if (fits) return value.get<int>();
        Problem(name + " must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
        return lo;
    }

    int Whole(const char* key, int lo, int hi) const {
        const nlohmann::json* value = Find(key);
        return value ? Whole(*value, std::string("\"") + key + "\"", lo, hi) : lo;
    }

    // A pair [least, most] of whole numbers within the bounds.
    std::pair<int, int> Range(const char* key, int lo, int hi) const {
        const nlohmann::json* value = Find(key);
        if (!value) return {lo, lo};
        const std::string name = std::string("\"") + key + "\"";
        if (!value->is_array() || value->size() != 2) {
            Problem(name + " must be a pair [least, most]");
            return {lo, lo};
        }
        const int a = Whole((*value)[0], name + "[0]", lo, hi);
        const int b = Whole((*value)[1], name + "[1]", lo, hi);
        // A reversed pair is still returned; the problem noted here is what keeps it out of a
        // finished book.
        if (a > b) Problem(name + " has its least above its most");
        return {a, b};
    }

    // Null covers both a missing key and a value of another type, each with its problem noted, so
    // one test is enough for the caller.
    const nlohmann::json* Object(const char* key) const {
        const nlohmann::json* value = Find(key);
        if (value && !value->is_object()) {
            Problem(std::string("\"") + key + "\" must be an object");
            return nullptr;
        }
        return value;
    }

    const nlohmann::json* Array(const char* key) const {
        const nlohmann::json* value = Find(key);
        if (value && !value->is_array()) {
            Problem(std::string("\"") + key + "\" must be a list");
            return nullptr;
        }
        return value;
    }

private:
    const nlohmann::json& object_;
    std::string where_;
    std::vector<std::string>& problems_;
};

void ReadHazards(const Reader& r, Place& place) {
    // The key must be there even for a place without hazards, where it holds an empty object.
    // Kinds not named in it keep the strength 0 that Place starts with.
    const nlohmann::json* hazards = r.Object("hazards");
    if (!hazards) return;
    for (const auto& [key, value] : hazards->items()) {
        const int kind = Hazards::IndexOf(key);
        if (kind < 0)
            r.Problem("hazard \"" + key +
                      "\" is none of radiation, fire, electricity, chemicals, psi, mutants, bullets");
        else
            place.hazards[static_cast<std::size_t>(kind)] =
                r.Whole(value, "hazard \"" + key + "\"", 0, kMaxAmount);
    }
}

void ReadFight(const Reader& r, Place& place) {
    std::tie(place.fightsMin, place.fightsMax) = r.Range("fights", 0, 100);
    // The fight's details are required even when "fights" is [0, 0].
    const nlohmann::json* fight = r.Object("fight");
    if (!fight) return;
    const Reader f = r.Child(*fight, ", fight");
    const std::string kind = f.Text("kind");
    place.fightKind = Hazards::IndexOf(kind);
    // An empty kind was already reported by Text, so only a name that is not in the table is
    // reported here.
    if (place.fightKind < 0 && !kind.empty()) f.Problem("\"kind\" \"" + kind + "\" is no hazard kind");
    // Keeps fightKind a valid index while the rest is read; Read drops the book in that case.
    if (place.fightKind < 0) place.fightKind = 0;
    place.cartridges = f.Whole("cartridges", 0, kMaxAmount);
    std::tie(place.damageMin, place.damageMax) = f.Range("damage", 0, kMaxAmount);
    place.unarmedFactor = f.Whole("unarmedFactor", 1, 100);
    place.weaponWear = f.Whole("weaponWear", 0, 100);
    place.armourWear = f.Whole("armourWear", 0, 100);
}

void ReadLoot(const Reader& r, Place& place) {
    const nlohmann::json* loot = r.Array("loot");
    if (!loot) return;
    for (std::size_t i = 0; i < loot->size(); ++i) {
        const nlohmann::json& entry = (*loot)[i];
        // Made before the type check so that its message can name the entry, counted from 1.
        const Reader l = r.Child(entry, ", loot " + std::to_string(i + 1));
        if (!entry.is_object()) {
            l.Problem("must be an object");
            continue;
        }
        // Values in braces are evaluated left to right, so the problems come in the order
        // category, then count.
        Place::LootDraw draw{l.Text("category"), l.Whole("count", 1, 100)};
        if (!draw.category.empty() && !IsCategory(draw.category))
            l.Problem("\"category\" \"" + draw.category +
                      "\" is none of medicines, food, weapons, head, body, backpack, stuff");
        place.loot.push_back(std::move(draw));
    }
}

void ReadMapPoint(const Reader& r, Place& place) {
    const nlohmann::json* map = r.Array("map");
    if (!map) return;
    // The size is tested first because indexing a constant JSON array beyond its end is undefined
    // behaviour.
    if (map->size() != 2 || !(*map)[0].is_number() || !(*map)[1].is_number()) {
        r.Problem("\"map\" must be a point [x, y] of the map picture");
        return;
    }
    place.map = {(*map)[0].get<float>(), (*map)[1].get<float>()};
    // The edges belong to the picture: x may be 0 or 1600, y may be 0 or 1200.
    if (!(place.map.x >= 0 && place.map.x <= PlaceBook::kMapWidth && place.map.y >= 0 &&
          place.map.y <= PlaceBook::kMapHeight))
        r.Problem("\"map\" lies outside the map picture (1600 × 1200)");
}

Place ReadPlace(const Reader& r) {
    Place place;
    place.id = r.Text("id");
    place.nameRus = r.Text("nameRus");
    place.nameEng = r.Text("nameEng");
    place.descriptionRus = r.Text("descriptionRus");
    place.descriptionEng = r.Text("descriptionEng");
    place.icon = r.Text("icon");
    ReadMapPoint(r, place);
    // A trip takes at least one minute. Travel and search are bounded separately, each by 10080
    // minutes, so Minutes() can reach 20160.
    place.travelMinutes = r.Whole("travelMinutes", 1, kMaxMinutes);
    place.searchMinutes = r.Whole("searchMinutes", 0, kMaxMinutes);
    ReadHazards(r, place);
    ReadFight(r, place);
    ReadLoot(r, place);
    place.exp = r.Whole("exp", 0, kMaxAmount);
    return place;
}

}  // namespace

PlaceBook PlaceBook::Read(std::string_view text, std::vector<std::string>& problems) {
    // The caller's list may already hold problems, so only those added after this point count
    // against the book.
    const std::size_t before = problems.size();
    PlaceBook book;
    nlohmann::json doc;
    std::string error;
    if (!engine::JsonText::Parse(text, doc, error)) {
        problems.push_back(std::string(kFile) + ": " + error);
        return {};
    }
    if (!doc.is_object()) {
        problems.push_back(std::string(kFile) + ": must be an object");
        return {};
    }
    const Reader r(doc, kFile, problems);
    if (const nlohmann::json* levels = r.Array("levels")) {
        int previous = 0;
        for (std::size_t i = 0; i < levels->size(); ++i) {
            const int need = r.Whole((*levels)[i], "\"levels\"[" + std::to_string(i) + "]", 1, 1000000000);
            // Equal neighbours are refused too: 100, 300, 300 is reported at its third entry. The
            // first need only be at least 1.
            if (need <= previous) r.Problem("\"levels\" must rise");
            previous = need;
            book.levels.push_back(need);
        }
    }
    book.pointsPerLevel = r.Whole("pointsPerLevel", 0, 100);
    std::set<std::string> ids;
    if (const nlohmann::json* places = r.Array("places")) {
        if (places->empty()) r.Problem("\"places\" holds no place");
        for (std::size_t i = 0; i < places->size(); ++i) {
            const nlohmann::json& entry = (*places)[i];
            const std::string id = entry.is_object() ? entry.value("id", std::string()) : std::string();
            const Reader p =
                r.Child(entry, ", place " + std::to_string(i + 1) + (id.empty() ? "" : " (" + id + ")"));
            if (!entry.is_object()) {
                p.Problem("must be an object");
                continue;
            }
            // insert tells by its second value whether the id was new. An empty id is passed over
            // here because ReadPlace reports it.
            if (!id.empty() && !ids.insert(id).second) p.Problem("\"id\" is taken by an earlier place");
            book.places.push_back(ReadPlace(p));
        }
    }
    // The book is all or nothing: a single fault in one place also drops the levels and the other
    // places.
    if (problems.size() != before) return {};
    return book;
}

PlaceBook PlaceBook::Load(engine::Engine& engine, std::vector<std::string>& problems) {
    const std::size_t before = problems.size();
    PlaceBook book;
    const auto file = engine::AssetLoader::Of(engine).Resolve(kFile);
    std::ifstream in;
    // Binary mode hands the parser the file's bytes as they are, with no newline conversion.
    if (file) in.open(*file, std::ios::binary);
    if (!in) {
        problems.push_back(std::string(kFile) + ": cannot be read");
    } else {
        std::ostringstream text;
        text << in.rdbuf();
        book = Read(text.str(), problems);
    }
    // Starts at the first problem of this call, so earlier entries of the caller's list are not
    // logged again.
    for (std::size_t i = before; i < problems.size(); ++i)
        engine::Log::Write(problems[i]);
    return book;
}

// The need for the next level sits at levels[level - 1], and `exp` is compared as a running total,
// with nothing subtracted. With levels {100, 300}, level 1 and 350 experience, the loop passes 100
// and 300, leaves level at 3 and returns 2. A level below 1 or past the end of the table gains
// nothing, and neither does any level with an empty book.
int PlaceBook::LevelsGained(int exp, int& level) const {
    int gained = 0;
    while (level >= 1 && static_cast<std::size_t>(level) <= levels.size() &&
           exp >= levels[static_cast<std::size_t>(level) - 1]) {
        ++level;
        ++gained;
    }
    return gained;
}
