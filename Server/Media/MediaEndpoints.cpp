/*
 * Turns a path below "/media/" into PNG bytes, either read from the uploads folder or drawn from
 * the kind and name. serve() splits the path and checks the file name before using it, and
 * generated() keeps drawn pictures in a map shared by the request threads under a mutex.
 */
#include "Server/Media/MediaEndpoints.h"

#include "Server/Core/ServerContext.h"
#include "Server/Core/TextRules.h"
#include "Server/Media/MediaPaths.h"
#include "Server/Media/PictureGenerator.h"

#include <httplib.h>

#include <fstream>
#include <sstream>

namespace server {

namespace {

constexpr std::string_view kPNG = ".png";

// Takes 32 lower-case hexadecimal digits and ".png", 36 characters in all. The name is joined to a
// folder's path, and this rule leaves no room for a slash or "..".
bool isUploadName(std::string_view name) {
    return name.size() == 32 + kPNG.size() && name.ends_with(kPNG) &&
           name.substr(0, 32).find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

} // namespace

std::optional<std::string> MediaEndpoints::generated(std::string_view kind, std::string_view name) {
    // Names are free for anyone to make up, so only so many are kept.
    static constexpr size_t kMaximumKept = 4096;
    std::string key = std::string(kind) + "/" + std::string(name);
    {
        std::lock_guard lock(mutex_);
        if (auto found = generated_.find(key); found != generated_.end()) return found->second;
    }
    // Drawn without the lock, so a slow picture does not hold up other requests. Two threads may
    // draw the same one; the first is kept.
    auto png = PictureGenerator::png(kind, name);
    std::lock_guard lock(mutex_);
    // Once full, the map drops nothing: further pictures are drawn on each request.
    if (png && generated_.size() < kMaximumKept) generated_.emplace(key, *png);
    return png;
}

void MediaEndpoints::serve(const httplib::Request& request, httplib::Response& response) {
    std::string_view path(request.path);
    path.remove_prefix(std::min(path.size(), MediaPaths::kPrefix.size()));
    auto slash = path.find('/');
    std::string_view kind = path.substr(0, slash);
    std::string_view file = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    // Set first, so each early return below answers 404.
    response.status = 404;

    std::optional<std::string> png;
    if (kind == MediaPaths::kUploads) {
        if (!isUploadName(file)) return;
        std::ifstream in(context_.dataDirectory / "uploads" / "pictures" / std::string(file),
                         std::ios::binary);
        if (!in) return;
        std::ostringstream bytes;
        bytes << in.rdbuf();
        png = bytes.str();
    } else {
        if (!file.ends_with(kPNG)) return;
        std::string_view name = file.substr(0, file.size() - kPNG.size());
        if (!TextRules::isIdentifier(name)) return;
        png = generated(kind, name);
    }
    if (!png) return;
    response.status = 200;
    response.set_header("Cache-Control", "public, max-age=86400");
    response.set_content(std::move(*png), "image/png");
}

} // namespace server
