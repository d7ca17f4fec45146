#pragma once
// An operation that controls may call: no argument, or one text, whole number, real, flag or object.
#include <functional>
#include <string>
#include <variant>

#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

enum class ArgumentKind { None, Text, Whole, Real, Flag, Object };

using Argument = std::variant<std::monostate, std::string, int, float, bool, Ref<SceneObject>>;

struct Operation {
    std::string name;
    ArgumentKind argument = ArgumentKind::None;
    std::function<void(void* object, const Argument&)> call;
};

}  // namespace engine
