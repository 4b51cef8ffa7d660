/*
 * Decodes the input as a picture; a refusal ends the run, while an accepted picture must fit the
 * decoder's bounds.
 */
#include "fuzz/FuzzTargets.h"

#include "Platform/UI/ImageCodec.h"

using platform::ImageCodec;

int fuzzImageDecoder(const uint8_t* data, size_t size) {
    auto bitmap = ImageCodec::decode(fuzzInput(data, size));
    if (!bitmap) return 0;
    // Four bytes per pixel: a 2 by 3 picture must hold exactly 24.
    fuzzCheck(ImageCodec::fitsDecodedBounds(bitmap->width, bitmap->height) &&
                  bitmap->rgba.size() == static_cast<size_t>(bitmap->width) * bitmap->height * 4,
              "a decoded picture is within the bounds and holds all its pixels");
    return 0;
}
