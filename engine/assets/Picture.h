#pragma once
// A picture asset, asked for by path ("Image/Head/Противогаз"). The file behind it is an SVG (or PNG)
// in the asset folder; the backend rasterizes it at the size it is drawn. An empty PictureRef is "no
// picture": an image element showing it draws a plain rectangle of its colour.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/reflect/FieldCodec.h"

namespace engine {

struct Picture {
    std::string assetPath;       // as asked for
    std::filesystem::path file;  // the file found for it
};

using PictureRef = std::shared_ptr<const Picture>;

// In scene files a picture is its asset path, or null.
template <>
struct FieldCodec<PictureRef> {
    static OrderedJson Write(const PictureRef& p);
    static bool Read(const Json& j, PictureRef& out, const ReadContext& ctx);
    static void Copy(const PictureRef& from, PictureRef& to, const CopyContext&) { to = from; }
};

}  // namespace engine
