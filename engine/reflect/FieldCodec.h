#pragma once
// How a value of each field type is written to JSON, read back, and copied. Specialisations for
// engine types that live elsewhere (pictures, clips, bindings) sit beside those types.
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/reflect/JsonNumber.h"
#include "engine/reflect/JsonText.h"
#include "engine/reflect/ReadContext.h"

namespace engine {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

template <class V, class Enable = void>
struct FieldCodec;

// Plain values copy by assignment.
template <class V>
struct PlainCopy {
    static void Copy(const V& from, V& to, const CopyContext&) { to = from; }
};

template <>
struct FieldCodec<int> : PlainCopy<int> {
    static OrderedJson Write(const int& v) { return v; }
    static bool Read(const Json& j, int& out, const ReadContext& ctx) {
        if (j.is_number_unsigned()) {
            // Above the signed 64-bit range a number is only ever unsigned; compare it as such.
            const auto wide = j.get<std::uint64_t>();
            if (wide <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                out = static_cast<int>(wide);
                return true;
            }
        } else if (j.is_number_integer()) {
            const auto wide = j.get<std::int64_t>();
            if (wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max()) {
                out = static_cast<int>(wide);
                return true;
            }
        } else if (j.is_number_float()) {
            const double d = j.get<double>();
            if (std::trunc(d) == d && d >= std::numeric_limits<int>::min() &&
                d <= std::numeric_limits<int>::max()) {
                out = static_cast<int>(d);
                return true;
            }
        }
        ctx.Error("expected a whole number (32-bit), got " + JsonText::Excerpt(j));
        return false;
    }
};

template <>
struct FieldCodec<float> : PlainCopy<float> {
    static OrderedJson Write(const float& v) { return JsonNumber::FromFloat(v); }
    static bool Read(const Json& j, float& out, const ReadContext& ctx) {
        if (!j.is_number()) {
            ctx.Error("expected a number, got " + JsonText::Excerpt(j));
            return false;
        }
        // A number beyond the 32-bit range would turn into an infinity that no document can hold.
        const double d = j.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
            ctx.Error("the number " + JsonText::Excerpt(j) + " is out of range");
            return false;
        }
        out = static_cast<float>(d);
        return true;
    }
};

template <>
struct FieldCodec<bool> : PlainCopy<bool> {
    static OrderedJson Write(const bool& v) { return v; }
    static bool Read(const Json& j, bool& out, const ReadContext& ctx) {
        if (!j.is_boolean()) {
            ctx.Error("expected true or false, got " + JsonText::Excerpt(j));
            return false;
        }
        out = j.get<bool>();
        return true;
    }
};

template <>
struct FieldCodec<std::string> : PlainCopy<std::string> {
    static OrderedJson Write(const std::string& v) { return v; }
    static bool Read(const Json& j, std::string& out, const ReadContext& ctx) {
        if (!j.is_string()) {
            ctx.Error("expected a text, got " + JsonText::Excerpt(j));
            return false;
        }
        out = j.get<std::string>();
        return true;
    }
};

// Enumerations are stored as their numbers.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> : PlainCopy<E> {
    static OrderedJson Write(const E& v) { return static_cast<int>(v); }
    static bool Read(const Json& j, E& out, const ReadContext& ctx) {
        int n = 0;
        if (!FieldCodec<int>::Read(j, n, ctx)) return false;
        out = static_cast<E>(n);
        return true;
    }
};

// Reads named members of an object onto `out`; members the document leaves out keep their values.
bool ReadFloatMembers(const Json& j, float* const* members, const char* const* names, int count,
                      const ReadContext& ctx);

template <>
struct FieldCodec<Vec2> : PlainCopy<Vec2> {
    static OrderedJson Write(const Vec2& v);
    static bool Read(const Json& j, Vec2& out, const ReadContext& ctx);
};

template <>
struct FieldCodec<Vec3> : PlainCopy<Vec3> {
    static OrderedJson Write(const Vec3& v);
    static bool Read(const Json& j, Vec3& out, const ReadContext& ctx);
};

template <>
struct FieldCodec<Color> : PlainCopy<Color> {
    static OrderedJson Write(const Color& v);
    static bool Read(const Json& j, Color& out, const ReadContext& ctx);
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static OrderedJson Write(const std::vector<V>& v) {
        OrderedJson out = OrderedJson::array();
        for (const auto& e : v)
            out.push_back(FieldCodec<V>::Write(e));
        return out;
    }
    static bool Read(const Json& j, std::vector<V>& out, const ReadContext& ctx) {
        if (!j.is_array()) {
            ctx.Error("expected a list, got " + JsonText::Excerpt(j));
            return false;
        }
        std::vector<V> items(j.size());
        bool ok = true;
        for (std::size_t i = 0; i < j.size(); ++i) {
            ReadContext at = ctx;
            // Appended piece by piece: GCC 12 at -O2 warns falsely on "[" + std::string&&.
            at.where.append("[").append(std::to_string(i)).append("]");
            ok = FieldCodec<V>::Read(j[i], items[i], at) && ok;
        }
        // Moving keeps the element buffer, so references deferred against its elements stay valid; it is
        // kept even when an element was wrong, because the scene resolves what was deferred before it is
        // refused (a refused document throws its staged copy away).
        out = std::move(items);
        return ok;
    }
    static void Copy(const std::vector<V>& from, std::vector<V>& to, const CopyContext& ctx) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i)
            FieldCodec<V>::Copy(from[i], to[i], ctx);
    }
};

}  // namespace engine
