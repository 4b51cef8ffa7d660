#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// The application's named images: name to size in points and scale, read once from
// Resources/Images/images.json. The resources folder is $QUOVANA_RESOURCES, else the source tree's.
class ImageCatalog {
public:
    struct Entry {
        double width;
        double height;
        double scale;
    };

    static std::optional<Entry> entryNamed(std::string_view name);
    static std::filesystem::path resourcesDirectory();
};

} // namespace platform
