/*
 * Joins kinds, names and file names into the paths that pictures are served at.
 */
#include "Server/Media/MediaPaths.h"

namespace server {

std::string MediaPaths::picture(std::string_view kind, std::string_view name) {
    return std::string(kPrefix) + std::string(kind) + "/" + std::string(name) + ".png";
}

std::string MediaPaths::upload(std::string_view fileName) {
    return std::string(kPrefix) + std::string(kUploads) + "/" + std::string(fileName);
}

// Only a path starting with a slash gets the origin; anything else, such as a full URL, is
// returned unchanged.
std::string MediaPaths::absolute(const std::string& origin, const std::string& path) {
    return path.starts_with('/') ? origin + path : path;
}

} // namespace server
