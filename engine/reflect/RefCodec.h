#pragma once
// References in JSON. A reference is written as the scene path of its target ("Canvas/Messager"),
// or null when empty. Reading a saved document never changes a reference (the live scene sets them
// again); reading a scene file resolves the path once every object exists.
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/FieldCodec.h"

namespace engine {

template <class T>
struct FieldCodec<Ref<T>> {
    static const SceneObject* ObjectOf(const T* target) {
        if constexpr (std::is_base_of_v<SceneObject, T>) {
            return target;
        } else {
            return target ? &target->Owner() : nullptr;
        }
    }

    static OrderedJson Write(const Ref<T>& v) {
        const SceneObject* o = ObjectOf(v.Get());
        return o ? OrderedJson(o->Path()) : OrderedJson(nullptr);
    }

    static bool Read(const Json& j, Ref<T>& out, const ReadContext& ctx) {
        if (ctx.mode == ReadContext::Mode::Document) return true;
        if (j.is_null()) {
            out.Reset();
            return true;
        }
        if (!j.is_string()) {
            ctx.Error("expected a path to an object, got " + JsonText::Excerpt(j));
            return false;
        }
        Ref<T>* slot = &out;
        ctx.resolver->Defer(j.get<std::string>(), ctx.where, [slot](SceneObject* object) -> std::string {
            if constexpr (std::is_base_of_v<SceneObject, T>) {
                *slot = Ref<T>(object);
                return {};
            } else {
                T* c = object->GetComponent<T>();
                if (!c) return "object has no component of the expected class";
                *slot = Ref<T>(c);
                return {};
            }
        });
        return true;
    }

    static void Copy(const Ref<T>& from, Ref<T>& to, const CopyContext& ctx) {
        to = Ref<T>(static_cast<T*>(ctx.Remap(from.Get())));
    }
};

}  // namespace engine
