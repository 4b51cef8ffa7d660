#pragma once

#include <optional>
#include <string_view>

namespace platform {

// The application's named images: name to size in points and scale, read once from
// Images/images.json in the resource folder.
class ImageCatalog {
public:
    struct Entry {
        double width;
        double height;
        double scale;
    };

    static std::optional<Entry> entryNamed(std::string_view name);
};

} // namespace platform
