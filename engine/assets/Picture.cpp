/*
 * Saves a picture as its asset path and reads it back by handing that path to LoadPicture on the
 * context's asset loader.
 */
#include "engine/assets/Picture.h"

#include "engine/assets/AssetLoader.h"
#include "engine/reflect/AssetPathCodec.h"

namespace engine {

OrderedJson FieldCodec<PictureRef>::Write(const PictureRef& p) {
    return p ? OrderedJson(p->assetPath) : nullptr;
}

bool FieldCodec<PictureRef>::Read(const Json& j, PictureRef& out, const ReadContext& ctx) {
    return AssetPathCodec::Read(j, out, ctx, "picture", ctx.assets, &AssetLoader::LoadPicture);
}

}  // namespace engine
