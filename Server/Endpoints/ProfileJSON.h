#pragma once

#include "Platform/Foundation/JSON.h"

#include <string>

namespace server {

struct MemberRecord;

// A profile in the client's forms: the light "PROFILE" reference and the full user object.
class ProfileJSON {
public:
    static constexpr const char* kSitePath = "investment-professional/";

    static nlohmann::json reference(const MemberRecord& member, const std::string& origin);
    // Everything but the parts that depend on who looks (action, mutual interests and
    // contacts, bookmark); the phone number only when `includePrivate`.
    static nlohmann::json object(const MemberRecord& member, const std::string& origin,
                                 bool includePrivate);
    static std::string avatarURL(const MemberRecord& member, const std::string& origin);
};

} // namespace server
