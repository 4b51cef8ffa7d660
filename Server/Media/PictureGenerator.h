#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

// The sample pictures: each kind has its size and motif, and the name picks the colours, so
// one name always gives the same PNG.
class PictureGenerator {
public:
    // "avatar" (a person's silhouette), "logo", "cover", "banner" or "thumb"; nullopt for any
    // other kind.
    static std::optional<std::string> png(std::string_view kind, std::string_view name);
};

} // namespace server
