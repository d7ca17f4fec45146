/*
 * Registers Image under the name "Image" and ties each setting's name to its member, so scene data
 * that uses these strings depends on their exact spelling.
 */
#include "engine/ui/Image.h"

#include "engine/core/ClassRegistry.h"

namespace engine {

namespace {
const ClassRegistrar<Image> registrar("Image");
}

void Image::Describe(ClassDescription<Image>& d) {
    d.Field("picture", &Image::picture);
    d.Field("color", &Image::color);
    d.Field("visible", &Image::visible);
    d.Field("pointerTarget", &Image::pointerTarget);
    d.Field("preserveAspect", &Image::preserveAspect);
    d.Field("border", &Image::border);
    d.Field("borderPixels", &Image::borderPixels);
}

}  // namespace engine
