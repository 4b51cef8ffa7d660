/*
 * Serves member profiles and lets members change their own details, tags and device data. Both
 * answers that carry a profile come from profileObject(), which joins the stored record with what
 * depends on the viewer: the bookmark, the action offered, shared tags and shared contacts.
 * Profile and tag changes load the record, check the input and end in one update(), so a refused
 * value stops the request before the record is written. Reading someone else's profile can also
 * send that member a notice.
 */
#include "Server/Endpoints/ProfileEndpoints.h"

#include "Platform/Foundation/StringUtils.h"

#include "Server/Content/CountryNames.h"
#include "Server/Content/SampleDirectory.h"
#include "Server/Content/Vocabulary.h"
#include "Server/Core/ApiError.h"
#include "Server/Core/ApiRequest.h"
#include "Server/Core/ApiRouter.h"
#include "Server/Core/ServerContext.h"
#include "Server/Core/ServerTime.h"
#include "Server/Core/TextRules.h"
#include "Server/Endpoints/MemberView.h"
#include "Server/Endpoints/NotificationFactory.h"
#include "Server/Endpoints/NotificationSender.h"
#include "Server/Endpoints/ProfileJSON.h"
#include "Server/Media/MediaPaths.h"
#include "Server/Media/PngEncoder.h"
#include "Server/Security/SecureRandom.h"

#include <algorithm>
#include <set>

namespace server {

namespace {

constexpr size_t kMaximumNameLength = 100;

} // namespace

nlohmann::json ProfileEndpoints::profileObject(ServerContext& context, const MemberView& view,
                                               const MemberRecord& member) {
    bool isOwn = member.profileID == view.profileID();
    nlohmann::json object = ProfileJSON::object(member, context.origin, isOwn);
    object["bookmarkInfo"] = view.bookmarkInfo(member.profileID);
    // May find nobody; the shared interests then stay an empty array.
    auto viewer = context.members.find(view.profileID());

    // The null type stays for the member's own profile. Others get a direct chat if they have an
    // account, and otherwise the way through the concierge.
    nlohmann::json action = {{"type", nullptr}};
    if (!isOwn && member.hasAccount) {
        action = {{"type", "USER_CHAT"}, {"title", "Message"}};
    } else if (!isOwn) {
        // The introduction goes through the concierge's chat, never one with this member.
        action = {{"type", "CONCIERGE_CHAT"},
                  {"title", "Ask for an introduction"},
                  {"link", SampleDirectory::kConciergeID}};
    }
    object["action"] = action;

    // Follows the order of the shown member's tags, not the viewer's, and skips slugs the
    // vocabulary does not know.
    nlohmann::json mutualInterests = nlohmann::json::array();
    if (viewer && !isOwn)
        for (const auto& slug : member.tags)
            if (std::find(viewer->tags.begin(), viewer->tags.end(), slug) != viewer->tags.end())
                if (auto tag = Vocabulary::tag(slug)) mutualInterests.push_back(*tag);
    object["mutual_interests"] = mutualInterests;

    // People both have a one-to-one chat with.
    auto partnersOf = [&](const std::string& profileID) {
        // The set removes repeated partners and keeps them in ID order. The concierge is left out
        // because createMember() gives each new member a chat with it, which would make it a
        // contact shared by them all.
        std::set<std::string> partners;
        for (const auto& chatID : context.chats.chatIDsOf(profileID))
            if (auto chat = context.chats.find(chatID); chat && !chat->isGroup)
                for (const auto& memberID : chat->members)
                    if (memberID != profileID && memberID != SampleDirectory::kConciergeID)
                        partners.insert(memberID);
        return partners;
    };
    std::vector<std::string> mutual;
    // If the viewer chats with A and B, and the member with B and C, only B is mutual. A chat
    // between the two themselves adds nobody, since each one's own ID is missing from their own
    // set.
    if (!isOwn && member.hasAccount) {
        auto mine = partnersOf(view.profileID());
        for (const auto& partner : partnersOf(member.profileID))
            if (mine.contains(partner)) mutual.push_back(partner);
    }
    object["mutual_contacts"] = view.profileReferences(mutual);
    return object;
}

// The checks go from cheap to costly: the byte count, then the dimensions, then a full decode,
// which therefore runs only on pictures of limited size. Nothing is stored until all have passed.
std::string ProfileEndpoints::storePicture(ServerContext& context, const std::string& profileID,
                                           const UploadedFile& file, const std::string& field) {
    if (file.content->size() > kMaximumPictureBytes)
        throw ApiError(ApiError::kFileTooLarge, "The picture may be at most 4 MB.");
    const auto size = PngEncoder::pictureSize(*file.content);
    if (!size) throw ApiError::invalidParameter(field, "must be a PNG picture");
    // The pixel limit is needed besides the side limit: 2048 by 2048 fits the sides but is about
    // 4.2 megapixels.
    if (size->width > kMaximumPictureSide || size->height > kMaximumPictureSide ||
        uint64_t{size->width} * size->height > kMaximumPicturePixels)
        throw ApiError::invalidParameter(field, "may be at most 2048 pixels a side and 2 "
                                                "megapixels");
    // A header may promise a picture its data does not hold; what is served must show.
    if (!PngEncoder::decodes(*file.content))
        throw ApiError::invalidParameter(field, "must be a whole PNG picture");
    // The name is random and owes nothing to the client's file name, so a new picture does not
    // replace an earlier one.
    std::string fileName = SecureRandom::hex(16) + ".png";
    context.storeUpload("pictures", fileName, profileID, "picture", *file.content);
    return MediaPaths::upload(fileName);
}

// Keeps the order of first appearance and drops repeats: "a,b,a" gives a and b. A single unknown
// slug refuses the whole list.
std::vector<std::string> ProfileEndpoints::tagSlugs(const std::string& list) {
    std::vector<std::string> slugs;
    for (const auto& slug : TextRules::commaSeparated(list)) {
        if (!Vocabulary::tag(slug))
            throw ApiError::invalidParameter("tags", "names an unknown tag");
        if (std::find(slugs.begin(), slugs.end(), slug) == slugs.end()) slugs.push_back(slug);
    }
    return slugs;
}

// Sends nothing for a look at one's own profile or at a member without an account. Once the
// earlier notice has been read, the next view can send another.
void ProfileEndpoints::noteProfileView(const std::string& viewerID, const MemberRecord& member) {
    // One unread notice per viewer is enough.
    if (viewerID == member.profileID || !member.hasAccount ||
        context_.notifications.hasUnreadFrom(member.profileID, "NMSG_PROFILE_VIEW", viewerID)) {
        return;
    }
    auto viewer = context_.members.find(viewerID);
    // The notice shows the viewer's name and avatar, so without a record there is nothing to send.
    if (!viewer) return;
    NotificationSender(context_).send(
        member.profileID, NotificationStore::kList,
        NotificationFactory::profileViewed(*viewer, context_.origin, ServerTime::now()));
}

// Fields missing from the request keep their values. The changes gather in the loaded record, and
// only the update() at the end writes them.
void ProfileEndpoints::updateProfile(ApiRequest& request) {
    auto member = context_.members.find(request.profileID());
    if (!member) throw ApiError::notFound("Your profile");
    if (auto first = request.optionalText("first_name", kMaximumNameLength))
        member->firstName = *first;
    if (auto last = request.optionalText("last_name", kMaximumNameLength)) member->lastName = *last;
    if (auto headline = request.optionalText("professional_headline", 200))
        member->headline = headline;
    if (auto summary = request.optionalText("summary", 4000)) member->summary = summary;
    if (auto firm = request.optionalText("firm", 200)) {
        // The firm goes by its name, as in the wizard: a name no firm has keeps no firm's page.
        member->companyName = firm;
        // Cleared before the search, so the former firm's ID cannot stay beside a new name. A
        // match ignores ASCII case and takes over the directory's spelling: "acme" is kept as
        // "Acme" if the directory writes it so.
        member->firmID.reset();
        for (const auto& known : SampleDirectory::shared().firms()) {
            if (platform::lowercasedASCII(known.name) == platform::lowercasedASCII(*firm)) {
                member->firmID = known.firmID;
                member->companyName = known.name;
            }
        }
    }
    if (auto country = request.optionalText("country")) {
        if (!CountryNames::isKnown(*country))
            throw ApiError::invalidParameter("country", "must be a country code");
        member->countryCode = country;
    }
    if (auto type = request.optionalText("investor_type")) {
        if (!Vocabulary::investorType(*type))
            throw ApiError::invalidParameter("investor_type", "names an unknown investor type");
        member->investorType = type;
    }
    if (auto level = request.optionalText("investor_level")) {
        if (!Vocabulary::investorLevel(*level))
            throw ApiError::invalidParameter("investor_level", "names an unknown level");
        member->investorLevel = level;
    }
    // The picture comes last because storePicture() writes a file: an invalid country or investor
    // type has already thrown by then and leaves no stray upload.
    if (auto picture = request.file("avatar"))
        member->avatar = storePicture(context_, member->profileID, *picture, "avatar");
    context_.members.update(*member);
}

void ProfileEndpoints::addRoutes(ApiRouter& router) {
    router.add("GET", "profile/{}/", kMember, [this](ApiRequest& request) {
        auto member = context_.members.find(request.pathValue(0));
        if (!member) throw ApiError::notFound("This profile");
        MemberView view(context_, request.profileID());
        nlohmann::json object = profileObject(context_, view, *member);
        // Noted only after the object is built, so a request that fails there sends no notice.
        noteProfileView(request.profileID(), *member);
        return ApiAnswer({{"obj", object}});
    });
    // The last argument sets the upload limit for this route, because the request may carry the
    // avatar.
    router.add(
        "PUT", "profile/general/", kMember,
        [this](ApiRequest& request) {
            updateProfile(request);
            // Loaded again because updateProfile() returns nothing. It has already thrown if the
            // member does not exist, which the dereference below relies on.
            auto member = context_.members.find(request.profileID());
            MemberView view(context_, request.profileID());
            return ApiAnswer({{"obj", profileObject(context_, view, *member)}});
        },
        ApiRouter::kMaximumUploadBytes);
    router.add("POST", "profile/tags/", kMember, [this](ApiRequest& request) {
        auto member = context_.members.find(request.profileID());
        if (!member) throw ApiError::notFound("Your profile");
        // Replaces the whole set of tags; a missing parameter is read as an empty list and not
        // refused.
        member->tags = tagSlugs(request.text("tags").value_or(""));
        context_.members.update(*member);
        return ApiAnswer();
    });
    // The member is not looked up first: the values go to the account store under the caller's ID,
    // and absent ones arrive there as empty optionals.
    router.add("POST", "profile/device/local/", kMember, [this](ApiRequest& request) {
        context_.accounts.updateDevice(
            request.profileID(), request.optionalText("local_timezone", 100),
            request.optionalText("country", 100), request.optionalText("wifi_name", 100),
            request.optionalText("device_name", 100));
        return ApiAnswer();
    });
}

} // namespace server
