/*
 * Builds the two JSON forms of a member from a record the caller has already loaded; nothing is
 * read from a store here. Both forms start from the same identity fields and share one avatar
 * rule, and `origin` is what turns media paths into whole addresses. They treat gaps differently:
 * the reference sends empty strings for a missing headline or summary, while the full object
 * leaves the key out.
 */
#include "Server/Endpoints/ProfileJSON.h"

#include "Server/Content/CountryNames.h"
#include "Server/Content/Vocabulary.h"
#include "Server/Core/ServerTime.h"
#include "Server/Media/MediaPaths.h"
#include "Server/Store/MemberRecord.h"

namespace server {

namespace {

nlohmann::json base(const MemberRecord& member) {
    return {{"unique_id", member.profileID},
            {"type", "PROFILE"},
            {"slug", std::string(ProfileJSON::kSitePath) + member.profileID},
            {"created", ServerTime::dateText(member.created)}};
}

} // namespace

// A member without a picture gets the stock "anonymous" one, so clients receive an address in
// either case.
std::string ProfileJSON::avatarURL(const MemberRecord& member, const std::string& origin) {
    return MediaPaths::absolute(origin,
                                member.avatar.value_or(MediaPaths::picture("avatar", "anonymous")));
}

nlohmann::json ProfileJSON::reference(const MemberRecord& member, const std::string& origin) {
    nlohmann::json reference = base(member);
    reference["title"] = member.name();
    reference["additionalInfo"] = member.headline.value_or("");
    reference["description"] = member.summary.value_or("");
    reference["pictureUrl"] = avatarURL(member, origin);
    reference["thumbUrl"] = avatarURL(member, origin);
    // The page address is on the public site, whatever `origin` is, and ends in a slash that the
    // slug from `base` lacks.
    reference["contentUrl"] =
        "https://quovana.example/" + std::string(kSitePath) + member.profileID + "/";
    if (member.firmID)
        reference["firm_logo"] =
            MediaPaths::absolute(origin, MediaPaths::picture("logo", *member.firmID));
    return reference;
}

nlohmann::json ProfileJSON::object(const MemberRecord& member, const std::string& origin,
                                   bool includePrivate) {
    nlohmann::json object = base(member);
    object["first_name"] = member.firstName;
    object["last_name"] = member.lastName;
    object["avatar"] = avatarURL(member, origin);
    if (member.headline) object["professional_headline"] = *member.headline;
    if (member.summary) object["summary"] = *member.summary;
    if (member.countryCode) {
        object["country_code"] = *member.countryCode;
        object["country"] = CountryNames::name(*member.countryCode);
    }
    // Needs both the caller's consent and a stored number; otherwise the key is absent rather than
    // null.
    if (includePrivate && member.phoneNumber) object["phone_number"] = *member.phoneNumber;
    if (member.companyName) object["company_name"] = *member.companyName;
    if (member.firmID) {
        object["firm_id"] = *member.firmID;
        object["firm_logo"] =
            MediaPaths::absolute(origin, MediaPaths::picture("logo", *member.firmID));
    }
    // A slug the vocabulary does not return is skipped, yet "tags" is still sent, as an empty
    // array if none remain.
    nlohmann::json tags = nlohmann::json::array();
    for (const auto& slug : member.tags)
        if (auto tag = Vocabulary::tag(slug)) tags.push_back(*tag);
    object["tags"] = tags;
    // The level and the type are looked up as the tags are, but an unknown one drops its whole
    // key.
    if (member.investorLevel)
        if (auto level = Vocabulary::investorLevel(*member.investorLevel))
            object["investor_level"] = *level;
    if (member.investorType)
        if (auto type = Vocabulary::investorType(*member.investorType))
            object["investor_type"] = *type;
    return object;
}

} // namespace server
