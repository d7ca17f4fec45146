// The JSON overwrite of every registered class, as a saved document read back would reach it.
// Input: a class name, a line break, the document ("Head\n{\"weight\":1e400}"), and optionally a NUL
// byte followed by raw text. A name that is not registered picks a class by its first byte, so mutated
// names still reach every class.
//
// Beyond not crashing, it checks what saving relies on:
//   - a refusal shows an excerpt of the value, never the whole of it: every reason stays short;
//   - text fields may hold any bytes a program put there (a name cut in the middle of a letter):
//     the raw text goes into each of them, and the object must still be written;
//   - what is written reads back onto a fresh object of the class, which then writes the same text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/JsonObject.h"
#include "engine/services/Log.h"

using namespace engine;

namespace {

// Room for the field, the reason and an excerpt of a few dozen characters.
constexpr std::size_t kLongestReason = 400;

const ClassInfo& PickClass(std::string_view name) {
    static const std::vector<const ClassInfo*> creatable = [] {
        std::vector<const ClassInfo*> all;
        for (const auto& [n, cls] : ClassRegistry::Instance().All())
            if (cls->Creatable()) all.push_back(cls);
        return all;
    }();
    const ClassInfo* named = ClassRegistry::Instance().Find(name);
    if (named && named->Creatable()) return *named;
    const auto first = name.empty() ? 0u : static_cast<unsigned char>(name.front());
    return *creatable[first % creatable.size()];
}

[[noreturn]] void Fail(const ClassInfo& cls, const char* what, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n%s\n", cls.Name().c_str(), what, text.c_str());
    std::abort();
}

void PutIntoTextFields(const ClassInfo& cls, void* object, std::string_view bytes) {
    const Json text = std::string(bytes);  // not checked as UTF-8: no parser made it
    std::vector<std::string> errors;
    ReadContext ctx;
    ctx.errors = &errors;
    for (const auto& f : cls.Fields())
        if (f->Persisted() && f->Write(object).is_string())
            if (auto store = f->Stage(object, text, ctx)) store();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string_view name = input.substr(0, newline);
    const std::string_view rest = newline == std::string_view::npos ? "" : input.substr(newline + 1);
    const std::size_t nul = rest.find('\0');
    const std::string_view document = rest.substr(0, nul);
    const ClassInfo& cls = PickClass(name);
    Log::Capture quiet;

    auto component = cls.Create();
    void* object = cls.ObjectOf(*component);
    std::vector<std::string> errors;
    JsonObject::Overwrite(cls, object, document, errors);
    for (const auto& e : errors)
        if (e.size() > kLongestReason) Fail(cls, "a reason is too long to show", e.substr(0, 1000) + "...");
    if (nul != std::string_view::npos) PutIntoTextFields(cls, object, rest.substr(nul + 1));
    const std::string written = JsonObject::Write(cls, object);

    auto fresh = cls.Create();
    void* freshObject = cls.ObjectOf(*fresh);
    errors.clear();
    if (!JsonObject::Overwrite(cls, freshObject, written, errors))
        Fail(cls, "its own document is refused", written + "\n" + (errors.empty() ? "" : errors.front()));
    if (const std::string again = JsonObject::Write(cls, freshObject); again != written)
        Fail(cls, "reads back as something else", written + "\n" + again);
    return 0;
}
