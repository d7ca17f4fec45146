#pragma once
// A call of a component operation, wired in a scene file:
//     {"target": "./..", "component": "Message", "call": "CloseMessage"}
//     {"target": "Sound", "call": "PlaySound", "arg": "Кнопка0"}
// The target is an object path; "component" names the class when the object carries several with
// that operation (without it, the first component that has the operation). An object argument is a
// path too. A binding whose target is gone does nothing.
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

    void Invoke() const;
};

using BindingList = std::vector<Binding>;

template <>
struct FieldCodec<Binding> {
    static OrderedJson Write(const Binding& b);
    static bool Read(const Json& j, Binding& out, const ReadContext& ctx);
    static void Copy(const Binding& from, Binding& to, const CopyContext& ctx);
};

}  // namespace engine
