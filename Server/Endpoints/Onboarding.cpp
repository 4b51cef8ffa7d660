/*
 * Creates member accounts and opens their sessions. createMember() calls neither checkPassword()
 * nor admitSignUp(), so a caller has to run those first where they apply. It then writes the
 * member, the password, the concierge's chat and the first notice together, and signIn() turns the
 * returned record into the token and profile for the client.
 */
#include "Server/Endpoints/Onboarding.h"

#include "Server/Content/SampleDirectory.h"
#include "Server/Content/SampleNames.h"
#include "Server/Core/ApiError.h"
#include "Server/Core/ApiRequest.h"
#include "Server/Core/ServerContext.h"
#include "Server/Core/ServerTime.h"
#include "Server/Endpoints/NotificationFactory.h"
#include "Server/Endpoints/ProfileJSON.h"
#include "Server/Security/PasswordHasher.h"
#include "Server/Security/SecureRandom.h"

namespace server {

// Both limits are allowed lengths: 8 and 128 pass, 7 and 129 are refused. The field name goes into
// the error so the client can tell which input was wrong.
void Onboarding::checkPassword(const std::string& password, const std::string& field) {
    if (password.size() < kMinimumPasswordLength)
        throw ApiError::invalidParameter(field, "must have at least 8 characters");
    if (password.size() > kMaximumPasswordLength)
        throw ApiError::invalidParameter(field, "is too long");
}

void Onboarding::admitSignUp(ServerContext& context, const ApiRequest& request) {
    if (!context.signUps.take(request.remoteAddress()))
        throw ApiError("TOO_MANY_SIGNUPS",
                       "Too many new accounts come from this address. Try again later.");
}

MemberRecord Onboarding::createMember(const std::optional<std::string>& email,
                                      const std::string& firstName, const std::string& lastName,
                                      const std::optional<std::string>& password) {
    MemberRecord member;
    // A slug "ann-lee" gives an ID that starts with prof_ann_lee_ and ends in random hex, which
    // keeps namesakes apart. An empty slug falls back to "member".
    std::string base = SampleNames::slugOf(firstName + " " + lastName);
    for (char& c : base)
        if (c == '-') c = '_';
    member.profileID = "prof_" + (base.empty() ? std::string("member") : base.substr(0, 40)) + "_" +
                       SecureRandom::hex(3);
    member.email = email;
    member.firstName = firstName;
    member.lastName = lastName;
    member.hasAccount = true;
    member.created = ServerTime::now();
    // Hashing runs before the transaction so that its iterations do not hold the database. Without
    // a password the digest stays empty and none is stored.
    std::optional<PasswordHasher::Digest> digest;
    if (password) digest = PasswordHasher::hash(*password, context_.passwordIterations);

    // One transaction, so a failure partway does not leave a member without the chat or the
    // notice.
    context_.database.transaction([&] {
        context_.members.insert(member);
        if (digest) context_.members.setPassword(member.profileID, *digest);
        auto chat = context_.chats.create(false, std::nullopt,
                                          {member.profileID, SampleDirectory::kConciergeID},
                                          ServerTime::uniqueNow());
        context_.chats.append(chat.chatID, SampleDirectory::kConciergeID, "message",
                              {{"messageText", "Welcome to Quovana, " + firstName +
                                                   ". Ask me for an introduction to any member."}},
                              ServerTime::uniqueNow());
        // Goes straight to the store and not through NotificationSender, so nothing is published
        // for it.
        context_.notifications.insert(member.profileID, NotificationStore::kStream,
                                      NotificationFactory::feedWelcome(ServerTime::now()));
    });
    return member;
}

nlohmann::json Onboarding::signIn(const MemberRecord& member) {
    return {{"token", context_.sessions.create(member.profileID)},
            {"profile", ProfileJSON::object(member, context_.origin, true)}};
}

} // namespace server
