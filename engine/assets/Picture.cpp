#include "engine/assets/Picture.h"

#include "engine/assets/AssetLoader.h"

namespace engine {

OrderedJson FieldCodec<PictureRef>::Write(const PictureRef& p) {
    return p ? OrderedJson(p->assetPath) : nullptr;
}

bool FieldCodec<PictureRef>::Read(const Json& j, PictureRef& out, const ReadContext& ctx) {
    if (ctx.mode == ReadContext::Mode::Document) return true;
    if (j.is_null()) {
        out.reset();
        return true;
    }
    if (!j.is_string()) {
        ctx.Error("expected a picture path, got " + JsonText::Excerpt(j));
        return false;
    }
    if (!ctx.assets) return true;
    out = ctx.assets->LoadPicture(j.get<std::string>());
    return true;
}

}  // namespace engine
