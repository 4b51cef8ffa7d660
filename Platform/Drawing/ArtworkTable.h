#pragma once

#include "Platform/Drawing/ArtworkLayer.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// How each named image is drawn, from the "draw" steps of its entry in Resources/Images/
// images.json. A step's colour is a name of the table's "colors" or a hex colour. Read once.
// Thread-safe.
class ArtworkTable {
public:
    using Layers = std::vector<ArtworkLayer>;

    // Empty when the image has no steps or one of them is malformed: the image is then drawn as
    // a plain box.
    static const Layers* layersNamed(std::string_view name);

    // Every image of a table that has well-formed steps.
    static std::map<std::string, Layers, std::less<>> parse(std::string_view json);
};

} // namespace platform
