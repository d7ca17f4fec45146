/*
 * Writes vectors and colours as JSON objects with named members, and reads them back from an
 * object or a plain list of numbers. Each Read pairs member pointers with key names in the same
 * order and hands them to ReadFloatMembers, which passes each number through FieldCodec<float>.
 * Color also parses a hex string itself. A refused value is reported through the context and
 * leaves the target unchanged.
 */
#include "engine/reflect/FieldCodec.h"

namespace engine {

bool ReadFloatMembers(const Json& j, float* const* members, const char* const* names, int count,
                      const ReadContext& ctx) {
    // Room for four numbers, so count must not exceed 4, which Color uses in full. Starting from
    // the current values lets an object leave members out: {"y": 2} read onto (1, 5) gives (1, 2).
    float values[4];
    for (int i = 0; i < count; ++i)
        values[i] = *members[i];
    if (j.is_array()) {
        if (j.size() != static_cast<std::size_t>(count)) {
            ctx.Error("expected " + std::to_string(count) + " numbers, got " + JsonText::Excerpt(j));
            return false;
        }
        for (int i = 0; i < count; ++i) {
            if (!FieldCodec<float>::Read(j[static_cast<std::size_t>(i)], values[i], ctx)) return false;
        }
    } else if (j.is_object()) {
        for (int i = 0; i < count; ++i) {
            auto it = j.find(names[i]);
            if (it != j.end() && !FieldCodec<float>::Read(*it, values[i], ctx)) return false;
        }
    } else {
        ctx.Error("expected an object or a list of numbers, got " + JsonText::Excerpt(j));
        return false;
    }
    // Stored only once every number has read well, so a bad third number cannot leave the first
    // two changed.
    for (int i = 0; i < count; ++i)
        *members[i] = values[i];
    return true;
}

OrderedJson FieldCodec<Vec2>::Write(const Vec2& v) {
    return OrderedJson{{"x", JsonNumber::FromFloat(v.x)}, {"y", JsonNumber::FromFloat(v.y)}};
}
bool FieldCodec<Vec2>::Read(const Json& j, Vec2& out, const ReadContext& ctx) {
    float* m[] = {&out.x, &out.y};
    const char* n[] = {"x", "y"};
    return ReadFloatMembers(j, m, n, 2, ctx);
}

OrderedJson FieldCodec<Vec3>::Write(const Vec3& v) {
    return OrderedJson{{"x", JsonNumber::FromFloat(v.x)},
                       {"y", JsonNumber::FromFloat(v.y)},
                       {"z", JsonNumber::FromFloat(v.z)}};
}
bool FieldCodec<Vec3>::Read(const Json& j, Vec3& out, const ReadContext& ctx) {
    float* m[] = {&out.x, &out.y, &out.z};
    const char* n[] = {"x", "y", "z"};
    return ReadFloatMembers(j, m, n, 3, ctx);
}

OrderedJson FieldCodec<Color>::Write(const Color& v) {
    return OrderedJson{{"r", JsonNumber::FromFloat(v.r)},
                       {"g", JsonNumber::FromFloat(v.g)},
                       {"b", JsonNumber::FromFloat(v.b)},
                       {"a", JsonNumber::FromFloat(v.a)}};
}
bool FieldCodec<Color>::Read(const Json& j, Color& out, const ReadContext& ctx) {
    // Colours in scene files may also be written "#rrggbb" or "#rrggbbaa".
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        // Checking every digit here keeps std::stoi below from throwing or stopping early.
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
            s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
            auto byte = [&](std::size_t at) {
                return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
            };
            // Offsets skip the '#': "#ff8000" gives 1, 128/255 (about 0.5) and 0. Without a fourth
            // pair alpha becomes 1, whatever it was before.
            out = Color{byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
            return true;
        }
        ctx.Error("expected a colour like \"#rrggbb\", got " + JsonText::Excerpt(j));
        return false;
    }
    float* m[] = {&out.r, &out.g, &out.b, &out.a};
    const char* n[] = {"r", "g", "b", "a"};
    return ReadFloatMembers(j, m, n, 4, ctx);
}

}  // namespace engine
