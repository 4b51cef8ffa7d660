#pragma once

#include <string>
#include <string_view>

namespace server {

// Where the server serves pictures: generated ones at "/media/<kind>/<name>.png" and uploaded
// ones at "/media/uploads/<file>". Stored records keep the path; answers carry the absolute URL.
class MediaPaths {
public:
    static constexpr std::string_view kPrefix = "/media/";
    static constexpr std::string_view kUploads = "uploads";

    static std::string picture(std::string_view kind, std::string_view name);
    static std::string upload(std::string_view fileName);
    static std::string absolute(const std::string& origin, const std::string& path);
};

} // namespace server
