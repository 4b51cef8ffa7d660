#pragma once

#include <optional>
#include <string_view>

namespace platform {

// Named images: name to size in points and scale, read once per table from the resource folder:
// the application's from Images/images.json, a bundle's from <bundle>.bundle/images.json.
class ImageCatalog {
public:
    struct Entry {
        double width;
        double height;
        double scale;
    };

    // An empty bundle name means the application's own images.
    static std::optional<Entry> entryNamed(std::string_view name, std::string_view bundle = {});
};

} // namespace platform
