#pragma once
// Assets held by reference (pictures, clips) as scene files write them: the asset path, or null. A saved
// document never changes one (the live scene sets them); a scene file's path is loaded through the
// source its reader was given, and left alone when it was given none.
#include <string>
#include <string_view>

#include "engine/reflect/FieldCodec.h"

namespace engine {

class AssetPathCodec {
public:
    template <class R, class Source>
    static bool Read(const Json& j, R& out, const ReadContext& ctx, const char* what, const Source* source,
                     R (Source::*load)(std::string_view) const) {
        if (ctx.mode == ReadContext::Mode::Document) return true;
        if (j.is_null()) {
            out.reset();
            return true;
        }
        if (!j.is_string()) {
            ctx.Error(std::string("expected a ") + what + " path, got " + JsonText::Excerpt(j));
            return false;
        }
        if (source) out = (source->*load)(j.get<std::string>());
        return true;
    }
};

}  // namespace engine
