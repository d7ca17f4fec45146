/*
 * Reads, writes, copies and calls bindings. Read checks the shape of the JSON at once, but hands
 * the search for the target to the resolver, since it needs the scene's objects; the deferred
 * function picks the component, converts the argument and fills in the binding. Invoke then finds
 * the operation by name on the target's class at every call, settles which argument to pass and
 * calls through the class description. Failures while reading go to the context or back to the
 * resolver as text; failures while calling are logged and nothing is called.
 */
#include "engine/reflect/Binding.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/RefCodec.h"
#include "engine/services/Log.h"

namespace engine {

namespace {
const char* KindName(ArgumentKind k) {
    switch (k) {
        case ArgumentKind::None:
            return "no argument";
        case ArgumentKind::Text:
            return "a text";
        case ArgumentKind::Whole:
            return "a whole number";
        case ArgumentKind::Real:
            return "a real";
        case ArgumentKind::Flag:
            return "a flag";
        case ArgumentKind::Object:
            return "an object";
    }
    return "?";
}

// The argument as written in the file, checked against what the operation takes. None is left for
// the control to supply when it passes values of the operation's kind.
std::string ConvertArgument(const Json& arg, ArgumentKind kind, ArgumentKind supplied, Argument& out) {
    // Leaving the argument empty is what later lets Invoke put the control's value in its place.
    if (arg.is_null() && kind == supplied) {
        out = std::monostate{};
        return "";
    }
    switch (kind) {
        case ArgumentKind::None:
            out = std::monostate{};
            return arg.is_null() ? "" : "takes no argument";
        case ArgumentKind::Text:
            if (!arg.is_string()) return "expects a text argument";
            out = arg.get<std::string>();
            return "";
        case ArgumentKind::Whole: {
            // Read as a field is, so a number beyond the kind's range is refused, not cut.
            int whole = 0;
            // The type test comes first so that 3.0, a real in JSON, is refused even though its
            // value is whole.
            if (!arg.is_number_integer() || !FieldCodec<int>::Read(arg, whole, ReadContext{}))
                return "expects a whole-number argument";
            out = whole;
            return "";
        }
        case ArgumentKind::Real: {
            float real = 0;
            if (!FieldCodec<float>::Read(arg, real, ReadContext{})) return "expects a number argument";
            out = real;
            return "";
        }
        case ArgumentKind::Flag:
            if (!arg.is_boolean()) return "expects true or false";
            out = arg.get<bool>();
            return "";
        case ArgumentKind::Object:
            // Only the form is checked here and `out` stays untouched; the deferred function in
            // Read looks the path up and stores the reference.
            return arg.is_string() || arg.is_null() ? "" : "expects an object path";
    }
    return "unknown argument kind";
}

// The variant lists its alternatives in the order of ArgumentKind.
ArgumentKind KindOf(const Argument& a) {
    // The assert catches an alternative added or removed, but not two that changed places: the
    // cast below relies on that order.
    static_assert(std::variant_size_v<Argument> == 6);
    return static_cast<ArgumentKind>(a.index());
}

}  // namespace

// An argument from the scene file wins over `value`, which only fills an empty one.
void Binding::Invoke(const Argument& value) const {
    Component* c = target.Get();
    if (!c) {
        Log::Write("Binding: '" + operation + "' not called, its target is gone");
        return;
    }
    const Operation* op = c->Class().FindOperation(operation);
    if (!op) {
        Log::Write("Binding: " + c->DisplayText() + " has no operation '" + operation + "'");
        return;
    }
    Argument given = std::holds_alternative<std::monostate>(argument) ? value : argument;
    // An operation that takes an object is called with an empty reference when none was given, so
    // a null "arg" still makes the call.
    if (op->argument == ArgumentKind::Object && KindOf(given) != ArgumentKind::Object)
        given = Ref<SceneObject>{};
    // Dropping the value lets a control that passes one, such as a toggle with its flag, call an
    // operation without parameters.
    if (op->argument == ArgumentKind::None) given = std::monostate{};
    // The stored call reads the variant with std::get, which throws on another kind, so a flag
    // meant for a whole-number operation must stop here.
    if (KindOf(given) != op->argument) {
        Log::Write("Binding: '" + operation + "' of " + c->DisplayText() + " not called, it takes " +
                   KindName(op->argument));
        return;
    }
    // The call casts its untyped pointer back to the described class, so the pointer has to come
    // from the same class description as the operation.
    op->call(c->Class().ObjectOf(*c), given);
}

OrderedJson FieldCodec<Binding>::Write(const Binding& b) {
    OrderedJson out;
    out["target"] = b.target ? OrderedJson(b.target->Owner().Path()) : nullptr;
    if (b.target) out["component"] = b.target->Class().Name();
    out["call"] = b.operation;
    return out;
}

// True means only that the shape is right: a missing object, component or operation shows up
// later, when the resolver runs the deferred function. In Document mode the binding keeps what it
// has.
bool FieldCodec<Binding>::Read(const Json& j, Binding& out, const ReadContext& ctx, ArgumentKind supplied) {
    if (ctx.mode == ReadContext::Mode::Document) return true;
    if (!j.is_object() || !j.contains("target") || !j.contains("call") || !j["target"].is_string() ||
        !j["call"].is_string()) {
        ctx.Error("a binding needs \"target\" (object path) and \"call\" (operation name), got " +
                  JsonText::Excerpt(j));
        return false;
    }
    // Unknown keys are refused so that a misspelt "arg" is reported instead of being taken for a
    // missing one.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "target" && it.key() != "component" && it.key() != "call" && it.key() != "arg") {
            ctx.Error("unknown key '" + it.key() + "' in a binding");
            return false;
        }
    // Has to precede the value() call below, which throws when the key holds something other than
    // a string.
    if (j.contains("component") && !j["component"].is_string()) {
        ctx.Error("\"component\" must be a class name");
        return false;
    }
    const std::string className = j.value("component", std::string{});
    out.operation = j["call"].get<std::string>();
    const Json arg = j.contains("arg") ? j["arg"] : Json(nullptr);
    // The deferred function writes through this pointer, so the binding must stay at its address
    // until then; a list of bindings may not reallocate in between.
    Binding* slot = &out;
    ReferenceResolver* resolver = ctx.resolver;
    resolver->Defer(
        j["target"].get<std::string>(), ctx.where,
        [slot, className, arg, supplied, resolver](SceneObject* object) -> std::string {
            for (const auto& c : object->Components()) {
                // With a class name, the first component of that class decides, and lacking the
                // operation is an error; without one, components that lack it are passed over.
                if (!className.empty() && c->Class().Name() != className) continue;
                const Operation* op = c->Class().FindOperation(slot->operation);
                if (!op) {
                    if (!className.empty()) return className + " has no operation '" + slot->operation + "'";
                    continue;
                }
                // A wrong argument ends the search, even if a later component has an operation of
                // the same name that would take it.
                if (std::string err = ConvertArgument(arg, op->argument, supplied, slot->argument);
                    !err.empty())
                    return "'" + slot->operation + "' " + err + " (it takes " + KindName(op->argument) + ")";
                if (op->argument == ArgumentKind::Object && arg.is_string()) {
                    // The lookup is given the target object, not the object whose component holds
                    // the binding.
                    SceneObject* argObject = resolver->Lookup(arg.get<std::string>(), object);
                    if (!argObject) return "the argument path '" + arg.get<std::string>() + "' leads nowhere";
                    slot->argument = Ref<SceneObject>(argObject);
                }
                // Set last, so that an error above leaves the target as it was.
                slot->target = Ref<Component>(c.get());
                return "";
            }
            return className.empty() ? "no component there has an operation '" + slot->operation + "'"
                                     : "no component " + className + " there";
        });
    return true;
}

void FieldCodec<Binding>::Copy(const Binding& from, Binding& to, const CopyContext& ctx) {
    FieldCodec<Ref<Component>>::Copy(from.target, to.target, ctx);
    to.operation = from.operation;
    to.argument = from.argument;
    // The plain copy above would keep pointing at the source's object, so a reference is mapped
    // through the context, as the target is.
    if (auto* obj = std::get_if<Ref<SceneObject>>(&from.argument)) {
        Ref<SceneObject> mapped;
        FieldCodec<Ref<SceneObject>>::Copy(*obj, mapped, ctx);
        to.argument = mapped;
    }
}

}  // namespace engine
