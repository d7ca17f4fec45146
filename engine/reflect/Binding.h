#pragma once
// A call of a component operation, wired in a scene file:
//     {"target": "./..", "component": "Message", "call": "CloseMessage"}
//     {"target": "Sound", "call": "PlaySound", "arg": "Кнопка0"}
// The target is an object path; "component" names the class when the object carries several with
// that operation (without it, the first component that has the operation). An object argument is a
// path too. A binding whose target is gone does nothing.
//
// Controls that carry a value (a toggle's flag, a slider's real) hold ValueBindings: there an operation
// taking that kind of argument may leave out "arg" and is called with the control's value.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/Operation.h"

namespace engine {

struct Binding {
    Ref<Component> target;
    std::string operation;
    Argument argument;

    void Invoke() const { Invoke(Argument{}); }
    // `value` is used when the scene file gave no argument and the operation takes value's kind.
    void Invoke(const Argument& value) const;
};

using BindingList = std::vector<Binding>;

template <ArgumentKind K>
struct ValueBinding : Binding {};

using FlagBindingList = std::vector<ValueBinding<ArgumentKind::Flag>>;
using RealBindingList = std::vector<ValueBinding<ArgumentKind::Real>>;

template <>
struct FieldCodec<Binding> {
    static OrderedJson Write(const Binding& b);
    // `supplied`: the kind of value the control passes, for which "arg" may be left out.
    static bool Read(const Json& j, Binding& out, const ReadContext& ctx,
                     ArgumentKind supplied = ArgumentKind::None);
    static void Copy(const Binding& from, Binding& to, const CopyContext& ctx);
};

template <ArgumentKind K>
struct FieldCodec<ValueBinding<K>> {
    static OrderedJson Write(const ValueBinding<K>& b) { return FieldCodec<Binding>::Write(b); }
    static bool Read(const Json& j, ValueBinding<K>& out, const ReadContext& ctx) {
        return FieldCodec<Binding>::Read(j, out, ctx, K);
    }
    static void Copy(const ValueBinding<K>& from, ValueBinding<K>& to, const CopyContext& ctx) {
        FieldCodec<Binding>::Copy(from, to, ctx);
    }
};

}  // namespace engine
