#include "engine/reflect/JsonObject.h"

#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/reflect/JsonText.h"
#include "engine/services/Log.h"

namespace engine {

OrderedJson JsonObject::ToJson(const ClassInfo& cls, const void* object) {
    OrderedJson out = OrderedJson::object();
    // Appended in the description's order without a lookup for each: the names are distinct, and the
    // ordered object's own insert searches all the fields before it.
    auto& fields = static_cast<OrderedJson::object_t::Container&>(*out.get_ptr<OrderedJson::object_t*>());
    fields.reserve(cls.Fields().size());
    for (const auto& f : cls.Fields())
        if (f->Persisted()) fields.emplace_back(f->Name(), f->Write(object));
    return out;
}

std::string JsonObject::Write(const ClassInfo& cls, const void* object) {
    return JsonText::Dump(ToJson(cls, object));
}

bool JsonObject::Overwrite(const ClassInfo& cls, void* object, std::string_view text,
                           std::vector<std::string>& errors) {
    Json doc;
    std::string error;
    if (!JsonText::Parse(text, doc, error)) {
        errors.push_back(error);
        return false;
    }
    if (!doc.is_object()) {
        errors.push_back("the document is not a JSON object");
        return false;
    }
    // Stage every named field first, store only when all of them read well.
    std::vector<std::function<void()>> stores;
    const std::size_t before = errors.size();
    try {
        for (const auto& f : cls.Fields()) {
            if (!f->Persisted()) continue;
            auto it = doc.find(f->Name());
            if (it == doc.end()) continue;
            ReadContext ctx;
            ctx.errors = &errors;
            ctx.where = "field '" + f->Name() + "'";
            if (auto store = f->Stage(object, *it, ctx)) stores.push_back(std::move(store));
        }
    } catch (const Json::exception& e) {
        // The codecs check every type before they take a value; should the library still throw, the
        // document is refused rather than the game ended.
        errors.push_back(JsonText::Cut(e.what(), 200));
    }
    if (errors.size() != before) return false;
    for (auto& store : stores)
        store();
    return true;
}

bool JsonObject::OverwriteLogged(const ClassInfo& cls, void* object, std::string_view text,
                                 std::string_view what) {
    std::vector<std::string> errors;
    if (Overwrite(cls, object, text, errors)) return true;
    for (const auto& e : errors)
        Log::Write("JSON: " + std::string(what) + " left unchanged: " + e);
    return false;
}

bool JsonObject::Overwrite(Component& c, std::string_view text) {
    const SceneObject* owner = &c.Owner();
    return OverwriteLogged(c.Class(), c.Class().ObjectOf(c), text,
                           owner ? c.DisplayText() : c.Class().Name());
}

}  // namespace engine
