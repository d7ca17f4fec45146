/*
 * Turns scene, template and piece files into SceneObject trees inside scene_. Control descends
 * from a file to its list of entries, then to objects, their components and their children; an
 * included piece joins the same descent under the parent it was written in. A reference met in a
 * field comes back through Defer into pending_, and Finish binds it once the trees stand, so
 * Finish has to follow the last file. A problem is added to problems_ and reading goes on with the
 * next part, so one pass can report several. includeChain_ and current_ track where the descent
 * is.
 */
#include "engine/scene/SceneBuilder.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/assets/AssetLoader.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/JsonText.h"
#include "engine/services/Log.h"

namespace engine {

namespace {
using nlohmann::json;

// An empty parent gives the bare name, so root paths carry no leading slash: "" and "Canvas" make
// "Canvas", then "Canvas" and "Title" make "Canvas/Title".
std::string Join(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// Deeper trees are a damaged file, not a screen; reading them would only exhaust the stack.
constexpr int kMaxDepth = 64;
// Pieces including pieces: a few levels are a layout, more is a mistake.
constexpr std::size_t kMaxIncludeDepth = 8;

bool StaysInside(const std::filesystem::path& relative) {
    if (relative.is_absolute() || relative.has_root_name()) return false;
    // Whole parts are compared, so "a..b.json" passes, while "scenes/../templates/a.json" is
    // refused even though it would lead back inside.
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}
}  // namespace

// True means `out` holds a JSON object. On false one problem has been added and the caller must
// not use `out`.
bool SceneBuilder::ReadJson(const std::filesystem::path& relativeFile, const std::string& label, json& out) {
    const std::string file = label.empty() ? relativeFile.generic_string() : label;
    if (!StaysInside(relativeFile)) {
        Problem(file + ": the path leaves the asset folder");
        return false;
    }
    // Read whole at its size: copying a stream's buffer goes a character at a time, which a browser
    // felt in the start screen's files. A folder has no size to read.
    const std::filesystem::path path = root_ / relativeFile;
    std::error_code unsized;
    const std::uintmax_t size = std::filesystem::file_size(path, unsized);
    std::ifstream in(path, std::ios::binary);
    std::string text(unsized ? 0 : size, '\0');
    // A read that comes up short sets the stream's fail state, so a file that shrank after it was
    // measured is refused too. An empty file passes here with zero bytes and is left to the
    // parser.
    if (unsized || !in || !in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        Problem(file + ": cannot read the file");
        return false;
    }
    if (std::string error; !JsonText::Parse(text, out, error)) {
        Problem(file + ": " + error);
        return false;
    }
    // The callers walk the document with it.key(), which throws on an array, so any other root is
    // turned away here.
    if (!out.is_object()) {
        Problem(file + ": the file must hold a JSON object");
        return false;
    }
    return true;
}

// Scene mode is what makes a Ref field queue its path; in Document mode the codec leaves the
// reference as it was. `where` starts out unset, so callers fill it in before each read.
ReadContext SceneBuilder::SceneContext() {
    ReadContext ctx;
    ctx.mode = ReadContext::Mode::Scene;
    ctx.errors = &problems_;
    ctx.resolver = this;
    ctx.assets = &AssetLoader::Of(engine_);
    ctx.clips = &AssetLoader::Of(engine_);
    return ctx;
}

void SceneBuilder::ReadSceneFile(const std::filesystem::path& relativeFile) {
    json doc;
    if (!ReadJson(relativeFile, "", doc)) return;
    const std::string file = relativeFile.generic_string();
    // Unknown keys are reported rather than skipped, since a misspelled "objects" would otherwise
    // load as an empty scene without a word.
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "include" && it.key() != "objects")
            Problem(file + ": unknown key '" + Log::Value(it.key()) + "'");
    if (doc.contains("include")) {
        if (!doc["include"].is_array()) {
            Problem(file + ": \"include\" must be a list of template files");
        } else {
            for (const auto& inc : doc["include"]) {
                if (!inc.is_string()) {
                    Problem(file + ": \"include\" entries must be file paths");
                    continue;
                }
                ReadTemplateFile(inc.get<std::string>(), file);
            }
        }
    }
    // Set only after the template files are read, because ReadTemplateFile assigns and clears this
    // same chain.
    includeChain_.assign({file});
    if (doc.contains("objects")) ReadObjects(doc["objects"], file, false);
    includeChain_.clear();
    CheckSiblingNames(scene_.Roots(), file);
}

void SceneBuilder::ReadTemplateFile(const std::filesystem::path& relativeFile, const std::string& from) {
    const std::string file = relativeFile.generic_string();
    // A template file named by several includes is read once. It is recorded before it is read, so
    // a broken one is also reported once.
    if (std::find(included_.begin(), included_.end(), file) != included_.end()) return;
    included_.push_back(file);
    json doc;
    if (!ReadJson(relativeFile, from.empty() ? "" : file + " (included from " + from + ")", doc)) return;
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "templates") Problem(file + ": unknown key '" + Log::Value(it.key()) + "'");
    includeChain_.assign({file});
    if (doc.contains("templates")) ReadObjects(doc["templates"], file, true);
    includeChain_.clear();
    // Checked against all templates the scene holds by now, so a name taken by an earlier file is
    // caught as well.
    CheckSiblingNames(scene_.Templates(), file + ": template:");
}

void SceneBuilder::ReadObjects(const json& list, const std::string& file, bool templates) {
    if (!list.is_array()) {
        Problem(file + ": expected a list of objects");
        return;
    }
    // The "template:" prefix stands in for a parent path, so paths in problems look like the
    // references that lead to templates.
    ReadEntries(list, file, templates ? "template:" : "", nullptr, templates);
}

// The file's list, a piece's list and an object's children all come through here, in list order.
// An entry that is not an object goes to ReadObject, which reports it.
void SceneBuilder::ReadEntries(const json& list, const std::string& file, const std::string& parentPath,
                               SceneObject* parent, bool asTemplate) {
    for (const auto& j : list) {
        if (j.is_object() && j.contains("include"))
            ReadInclude(j, file, parentPath, parent, asTemplate);
        else
            ReadObject(j, file, parentPath, parent, asTemplate);
    }
}

// Hands its own parent and parent path on to the piece's entries, so they become siblings of
// whatever surrounds the include. Nothing is created for the entry itself.
void SceneBuilder::ReadInclude(const json& j, const std::string& file, const std::string& parentPath,
                               SceneObject* parent, bool asTemplate) {
    const std::string where = file + ": " + (parentPath.empty() ? "(top)" : parentPath);
    // An entry with both "include" and "name" also lands here and is refused by the size test, so
    // nothing written beside an include is lost unnoticed.
    if (j.size() != 1 || !j["include"].is_string()) {
        Problem(where + ": an include entry is {\"include\": \"<file>\"} and nothing else");
        return;
    }
    const std::string piece = std::filesystem::path(j["include"].get<std::string>()).generic_string();
    // Only the chain now open is searched, not every piece read so far: A taking in B taking in A
    // is a cycle, while the same piece included twice side by side is fine.
    if (std::find(includeChain_.begin(), includeChain_.end(), piece) != includeChain_.end()) {
        std::string chain;
        for (const auto& f : includeChain_)
            chain += f + " -> ";
        Problem(where + ": include cycle: " + chain + piece);
        return;
    }
    // The chain also holds the outermost file. With seven pieces open its size is 8 and an eighth
    // piece may still come in; with eight open it is 9 and the next is refused.
    if (includeChain_.size() > kMaxIncludeDepth) {
        Problem(where + ": includes nested more than " + std::to_string(kMaxIncludeDepth) +
                " levels deep at '" + piece + "'");
        return;
    }
    const std::string label = piece + " (included from " + includeChain_.back() + ")";
    json doc;
    if (!ReadJson(piece, label, doc)) return;
    pieces_.insert(piece);
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "objects") Problem(label + ": unknown key '" + Log::Value(it.key()) + "'");
    if (!doc.contains("objects") || !doc["objects"].is_array()) {
        Problem(label + ": a scene piece holds {\"objects\": [OBJECT, ...]}");
        return;
    }
    // On the chain only while its own entries are read. Without the pop, a later sibling including
    // the same piece would be taken for a cycle.
    includeChain_.push_back(piece);
    // The label goes down in place of the file name, so problems inside the piece name its
    // includer too.
    ReadEntries(doc["objects"], label, parentPath, parent, asTemplate);
    includeChain_.pop_back();
}

// Creates the object and hangs it in the tree first, then fills it in. A bad field is reported and
// the others are still read; a bad name drops the object with all its children.
void SceneBuilder::ReadObject(const json& j, const std::string& file, const std::string& parentPath,
                              SceneObject* parent, bool asTemplate) {
    // The order of the tests matters: operator[] on a const json must not be asked for a missing
    // key, and get<std::string>() throws on another type.
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string() ||
        j["name"].get<std::string>().empty()) {
        Problem(file + ": " + (parentPath.empty() ? "(top)" : parentPath) +
                ": an object needs a non-empty \"name\"");
        return;
    }
    const std::string name = j["name"].get<std::string>();
    // The prefix already ends in a colon and takes no slash: "template:" and "NoticeWindow" make
    // "template:NoticeWindow", and its child is "template:NoticeWindow/Title".
    const std::string path = parentPath == "template:" ? parentPath + name : Join(parentPath, name);
    const std::string where = file + ": " + path;
    // These have a meaning in reference paths: '/' parts the steps, ':' belongs to the template
    // prefix, and "." and ".." are steps in Lookup. An object so named could not be reached.
    if (name.find('/') != std::string::npos || name.find(':') != std::string::npos || name == "." ||
        name == "..") {
        Problem(where + ": an object name may not contain '/' or ':' or be '.' or '..'");
        return;
    }

    auto owned = std::make_unique<SceneObject>(engine_, name);
    // Ownership passes to the parent or the scene here, and the reference is used from then on.
    // `asTemplate` decides only where an object without a parent goes.
    SceneObject& object =
        parent ? parent->AttachChild(std::move(owned))
               : (asTemplate ? scene_.AdoptTemplate(std::move(owned)) : scene_.AdoptRoot(std::move(owned)));

    ReadContext ctx = SceneContext();
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        ctx.where = where + ": " + key;
        if (key == "name" || key == "components" || key == "children") continue;
        if (key == "tag") {
            std::string tag;
            // Read into a local and set only on success, so a value of the wrong type leaves the
            // object's own default.
            if (FieldCodec<std::string>::Read(*it, tag, ctx)) object.SetTag(tag);
        } else if (key == "active") {
            bool active = true;
            if (FieldCodec<bool>::Read(*it, active, ctx)) object.SetActive(active);
        } else if (key == "position") {
            FieldCodec<Vec3>::Read(*it, object.localPosition, ctx);
        } else if (key == "scale") {
            FieldCodec<Vec3>::Read(*it, object.localScale, ctx);
        } else if (key == "size") {
            FieldCodec<Vec2>::Read(*it, object.size, ctx);
        } else if (key == "anchor") {
            // A value that is not a string becomes nullopt, so it shares the problem below with an
            // unknown name, and the object keeps its anchor.
            const auto anchor = it->is_string() ? Anchor::Parse(it->get<std::string>()) : std::nullopt;
            if (anchor)
                object.anchor = *anchor;
            else
                Problem(ctx.where + ": not an anchor name: " + it->dump());
        } else if (key != "upright") {
            Problem(where + ": unknown key '" + Log::Value(key) + "'");
        }
    }
    // Left until the loop is done because it is stored as a difference from position and size,
    // which must be final by then.
    if (j.contains("upright")) ReadUpright(j["upright"], object, where + ": upright");
    if (j.contains("components")) {
        if (!j["components"].is_array()) {
            Problem(where + ": \"components\" must be a list");
        } else {
            for (const auto& c : j["components"])
                ReadComponent(c, object, where);
        }
    }
    if (j.contains("children")) {
        int depth = 0;
        // Counts the object itself and follows real parents, so levels inside pieces count too. A
        // root has depth 1; an object at depth 64 may exist but may not have "children".
        for (const SceneObject* o = &object; o; o = o->Parent())
            ++depth;
        if (!j["children"].is_array()) {
            Problem(where + ": \"children\" must be a list");
        } else if (depth >= kMaxDepth) {
            Problem(where + ": objects nested more than " + std::to_string(kMaxDepth) + " levels deep");
        } else {
            ReadEntries(j["children"], file, path, &object, asTemplate);
            // Checked after the whole list is in, so a clash between a piece's objects and those
            // written beside it is found.
            CheckSiblingNames(object.Children(), where);
        }
    }
}

void SceneBuilder::ReadUpright(const json& j, SceneObject& object, const std::string& where) {
    if (!j.is_object()) {
        Problem(where + ": an upright place is {\"position\", \"size\", \"anchor\"}, each optional");
        return;
    }
    ReadContext ctx = SceneContext();
    // Starting from the sideways place makes a key that is left out come to a difference of zero.
    Vec3 position = object.localPosition;
    Vec2 size = object.size;
    SceneObject::UprightPlace place;
    place.set = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        ctx.where = where + ": " + it.key();
        if (it.key() == "position") {
            FieldCodec<Vec3>::Read(*it, position, ctx);
        } else if (it.key() == "size") {
            FieldCodec<Vec2>::Read(*it, size, ctx);
        } else if (it.key() == "anchor") {
            place.anchor = it->is_string() ? Anchor::Parse(it->get<std::string>()) : std::nullopt;
            if (!place.anchor) Problem(ctx.where + ": not an anchor name: " + it->dump());
        } else {
            Problem(where + ": unknown key '" + Log::Value(it.key()) + "'");
        }
    }
    // Kept as a change from the sideways place, so what moves the object (a script, a column) moves it
    // on either screen.
    place.shift = {position.x - object.localPosition.x, position.y - object.localPosition.y};
    // A size of [200, 80] with an upright size of [120, 80] gives a growth of [-80, 0].
    place.growth = {size.x - object.size.x, size.y - object.size.y};
    object.upright = place;
}

// Looks the class up in the registry, adds the component, then lets the class's field table read
// each remaining key. Adding comes first because the fields are read straight into the live
// component.
void SceneBuilder::ReadComponent(const json& j, SceneObject& object, const std::string& where) {
    if (!j.is_object() || !j.contains("class") || !j["class"].is_string()) {
        Problem(where + ": a component needs a \"class\"");
        return;
    }
    const std::string className = j["class"].get<std::string>();
    const ClassInfo* cls = ClassRegistry::Instance().Find(className);
    if (!cls || !cls->Creatable()) {
        Problem(where + ": unknown class '" + Log::Value(className) + "'");
        return;
    }
    Component& c = object.AddComponent(*cls);
    void* target = cls->ObjectOf(c);
    // Defer stores this object with each reference met below, as the place where "./" and "../"
    // paths start.
    current_ = &object;
    ReadContext ctx = SceneContext();
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "class") continue;
        // Handled before the field lookup, so a class's own field called "enabled" would never be
        // reached from here.
        if (it.key() == "enabled") {
            bool enabled = true;
            ctx.where = where + ": " + className + ".enabled";
            if (FieldCodec<bool>::Read(*it, enabled, ctx)) c.SetEnabled(enabled);
            continue;
        }
        const FieldInfo* f = cls->FindField(it.key());
        if (!f) {
            Problem(where + ": unknown field '" + Log::Value(it.key()) + "' of class " + className);
            continue;
        }
        // Must be set before the read: a Ref codec copies it into the queue, and Finish uses it to
        // say which field failed.
        ctx.where = where + ": " + className + "." + it.key();
        f->Read(target, *it, ctx);
    }
    current_ = nullptr;
}

void SceneBuilder::CheckSiblingNames(const std::vector<std::unique_ptr<SceneObject>>& siblings,
                                     const std::string& where) {
    std::set<std::string> seen;
    std::set<std::string> reported;
    // The second set keeps a repeated name to one problem: three siblings named "Slot" are
    // reported once, not twice.
    for (const auto& s : siblings)
        if (!seen.insert(s->Name()).second && reported.insert(s->Name()).second)
            Problem(where + ": two objects named '" + s->Name() +
                    "' side by side; paths to them are ambiguous");
}

// Walks the trees under the roots; templates are left out. Names are counted per class, so two
// objects may share a name when different classes ask for uniqueness.
void SceneBuilder::CheckUniqueNames() {
    // Classes whose objects' names are keys (save entries, drop targets) need them unique.
    std::map<std::string, std::map<std::string, int>> counts;
    std::vector<SceneObject*> stack;
    for (const auto& r : scene_.Roots())
        stack.push_back(r.get());
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        for (const auto& c : o->Components())
            if (c->Class().UniqueObjectNames()) ++counts[c->Class().Name()][o->Name()];
        for (const auto& child : o->Children())
            stack.push_back(child.get());
    }
    for (const auto& [cls, names] : counts)
        for (const auto& [name, n] : names)
            if (n > 1)
                Problem(scene_.Name() + ": " + std::to_string(n) + " objects carrying " + cls +
                        " are named '" + name + "'; their names must be unique");
}

// `bind` may hold a raw pointer to the Ref inside the component, as the Ref codec's does, so
// components must stay where they are until Finish.
void SceneBuilder::Defer(std::string path, std::string where, std::function<std::string(SceneObject*)> bind) {
    pending_.push_back(Pending{std::move(path), std::move(where), current_, std::move(bind)});
}

// Relative paths are walked step by step from `from`, others go to the scene. From "Canvas/Slot1",
// "../Icon" steps up to "Canvas" and then down to its child "Icon".
SceneObject* SceneBuilder::Lookup(const std::string& path, SceneObject* from) const {
    if (path == "." || path.starts_with("./") || path == ".." || path.starts_with("../")) {
        SceneObject* at = from;
        std::stringstream parts(path);
        std::string part;
        // A missing child, or a step above a root, makes `at` null, which ends the walk and is
        // returned as not found.
        while (at && std::getline(parts, part, '/')) {
            if (part == "." || part.empty()) continue;
            at = part == ".." ? at->Parent() : at->FindChild(part);
        }
        return at;
    }
    return scene_.Find(path);
}

// Each queued reference is bound or reported by itself, so one dead path does not stop the others.
void SceneBuilder::Finish() {
    for (auto& p : pending_) {
        SceneObject* target = Lookup(p.path, p.from);
        if (!target) {
            Problem(p.where + ": the reference '" + Log::Value(p.path) + "' leads nowhere");
            continue;
        }
        // `bind` returns an empty string on success, otherwise the reason, such as a target
        // without the expected component.
        if (std::string err = p.bind(target); !err.empty()) Problem(p.where + ": '" + p.path + "': " + err);
    }
    pending_.clear();
    CheckUniqueNames();
}

}  // namespace engine
