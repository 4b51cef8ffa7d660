#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace server {

class ApiRouter;
class ApiRequest;
class MemberView;
class ServerContext;
struct MemberRecord;
struct UploadedFile;

// Profiles: reading any member's, and editing one's own (fields, picture, interests, device).
class ProfileEndpoints {
public:
    static constexpr size_t kMaximumPictureBytes = 4 * 1024 * 1024;
    // Larger than any screen shows, and within what a client decodes at full size; a few
    // compressed kilobytes may claim far more.
    static constexpr uint32_t kMaximumPictureSide = 2048;
    static constexpr uint64_t kMaximumPicturePixels = 2048 * 1024;

    explicit ProfileEndpoints(ServerContext& context) : context_(context) {}
    void addRoutes(ApiRouter& router);

    // A profile as `view`'s member sees it: with the action its page offers and what the two
    // share.
    static nlohmann::json profileObject(ServerContext& context, const MemberView& view,
                                        const MemberRecord& member);
    // Keeps an uploaded PNG picture within the bounds and returns its media path; refuses
    // anything else.
    static std::string storePicture(ServerContext& context, const std::string& profileID,
                                    const UploadedFile& file, const std::string& field);
    // Known tag slugs from a comma-separated list; refuses an unknown one.
    static std::vector<std::string> tagSlugs(const std::string& list);

private:
    void updateProfile(ApiRequest& request);
    void noteProfileView(const std::string& viewerID, const MemberRecord& member);

    ServerContext& context_;
};

} // namespace server
