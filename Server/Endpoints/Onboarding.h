#pragma once

#include "Server/Store/MemberRecord.h"

#include "Platform/Foundation/JSON.h"

#include <optional>
#include <string>

namespace server {

class ApiRequest;
class ServerContext;

// Makes new members (by sign-up or by a first Google sign-in) and hands out sessions.
class Onboarding {
public:
    static constexpr size_t kMinimumPasswordLength = 8;
    static constexpr size_t kMaximumPasswordLength = 128;

    explicit Onboarding(ServerContext& context) : context_(context) {}

    // A member with an account, a chat with the concierge that greets them, and a first
    // notice in the feed. Throws when the e-mail address is taken.
    MemberRecord createMember(const std::optional<std::string>& email, const std::string& firstName,
                              const std::string& lastName,
                              const std::optional<std::string>& password);
    // A new session: {"token", "profile"}, the answer of every sign-in.
    nlohmann::json signIn(const MemberRecord& member);
    // Refuses a password the server does not keep.
    static void checkPassword(const std::string& password, const std::string& field);
    // Refuses a new member from an address that has made too many lately.
    static void admitSignUp(ServerContext& context, const ApiRequest& request);

private:
    ServerContext& context_;
};

} // namespace server
