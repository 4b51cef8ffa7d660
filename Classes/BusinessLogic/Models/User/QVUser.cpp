/*
 * Maps a member's profile to its server keys and derives the display forms of the name. There are
 * two such forms: name() drops the blank when a part is missing, while getProfileName() keeps it.
 * compactObject() builds on the second form to turn the full profile into a light feed reference.
 */
#include "Classes/BusinessLogic/Models/User/QVUser.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedPeople.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping+Helpers.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"
#include "Classes/BusinessLogic/Models/Profile/QVInvestorLevel.h"
#include "Classes/BusinessLogic/Models/Profile/QVInvestorType.h"
#include "Classes/BusinessLogic/Models/ProfileActions/QVProfileAction.h"
#include "Classes/BusinessLogic/Models/Tags/QVTag.h"

namespace {
constexpr const char* kUserProfileType = "PROFILE";
} // namespace

const ObjectMapping& QVUser::objectMapping() {
    using namespace ObjectMappingKinds;
    using namespace ObjectMappingHelpers;
    // The kinds follow the field types: `plain` for strings, `url` for addresses, `one` for a
    // single nested object and `many` for lists. `image` has no entry here, so a picture picked on
    // the device is not covered by these keys.
    static const ObjectMapping& mapping = *new ObjectMapping(
        ObjectMapping::extending(QVBaseObject::objectMapping(),
                                 {
                                     plain("first_name", &QVUser::firstName),
                                     plain("last_name", &QVUser::lastName),
                                     plain("professional_headline", &QVUser::professionalHeadline),
                                     plain("country", &QVUser::country),
                                     plain("country_code", &QVUser::countryCode),
                                     plain("phone_number", &QVUser::phoneNumber),
                                     plain("summary", &QVUser::summary),
                                     url("avatar", &QVUser::imageURL),
                                     many("tags", &QVUser::tags),
                                     many("mutual_interests", &QVUser::mutualInterests),
                                     plain("company_name", &QVUser::companyName),
                                     url("firm_logo", &QVUser::companyLogoURL),
                                     plain("firm_id", &QVUser::companyUniqueID),
                                     many("mutual_contacts", &QVUser::mutualContacts),
                                     one("action", &QVUser::action),
                                     one("investor_level", &QVUser::investorLevel),
                                     one("investor_type", &QVUser::investorType),
                                 }));
    return mapping;
}

// "Ann" and "Lee" give "Ann Lee"; with only "Lee" the result is "Lee", without a leading blank.
std::string QVUser::name() const {
    std::string joined = firstName.value_or("");
    const std::string last = lastName.value_or("");
    // The blank goes in only between two non-empty parts; an absent name and an empty one are
    // treated alike.
    if (!joined.empty() && !last.empty()) joined += ' ';
    return joined + last;
}

// Always holds a value: with only "Lee" it is " Lee", and with neither name it is a single blank,
// so testing it for presence or emptiness does not reveal a nameless member.
std::optional<std::string> QVUser::getProfileName() const {
    return firstName.value_or("") + ' ' + lastName.value_or("");
}

std::shared_ptr<QVFeedObject> QVUser::compactObject() {
    auto reference = std::make_shared<QVFeedObject>();
    reference->uniqueID = uniqueID;
    // Comes from getProfileName(), so the title keeps that form's blank when a name is missing.
    reference->title = getProfileName();
    reference->imageURL = imageURL;
    reference->objectDescription = professionalHeadline;
    reference->type = kUserProfileType;
    return reference;
}
