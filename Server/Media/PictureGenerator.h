#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

// The sample pictures: each kind has its motif and the size in pixels a phone shows it at, and
// the name picks the colours, so one name always gives the same PNG.
class PictureGenerator {
public:
    // "avatar" (a person's silhouette), "logo", "poster" (an event's header), "cover", "banner"
    // (a page's header) or "thumb"; nullopt for any other kind.
    static std::optional<std::string> png(std::string_view kind, std::string_view name);
};

} // namespace server
