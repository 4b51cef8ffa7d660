/*
 * Maps the list of users to add to a group chat onto one text value under members, with a pair of
 * functions converting between list and text.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Chat/QVAddUsersToGroupChatRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"
#include "Classes/BusinessLogic/Requests/Parameters/QVCommaSeparatedText.h"

namespace {

using UserIDs = std::optional<std::vector<std::string>>;

// Two levels of optional tell the outcomes apart: JSON null reads as a valid "no list", while a
// value that is neither null nor text gives an empty outer optional.
std::optional<UserIDs> readUserIDs(std::string_view, const nlohmann::json& value) {
    if (value.is_null()) return UserIDs();
    if (!value.is_string()) return std::nullopt;
    return UserIDs(QVCommaSeparatedText::split(value.get_ref<const std::string&>()));
}

// An unset list gives no value at all; the identifiers "12" and "34" give "12,34".
std::optional<nlohmann::json> writeUserIDs(const UserIDs& userIDs) {
    if (!userIDs) return std::nullopt;
    return nlohmann::json(QVCommaSeparatedText::join(*userIDs));
}

} // namespace

const ObjectMapping& QVAddUsersToGroupChatRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping = *new ObjectMapping({
        transform("members", &QVAddUsersToGroupChatRequestParameters::userIDs, readUserIDs,
                  writeUserIDs),
    });
    return mapping;
}
