#include "Server/Endpoints/AuthEndpoints.h"

#include "Platform/Foundation/StringUtils.h"
#include "Server/Core/ApiError.h"
#include "Server/Core/ApiRequest.h"
#include "Server/Core/ApiRouter.h"
#include "Server/Core/ServerContext.h"
#include "Server/Core/TextRules.h"
#include "Server/Endpoints/ChatService.h"
#include "Server/Endpoints/Onboarding.h"
#include "Server/Media/MediaPaths.h"
#include "Server/Security/GoogleTokenInfo.h"
#include "Server/Security/PasswordHasher.h"
#include "Server/Security/SecureRandom.h"
#include "Server/Security/TokenDigest.h"

namespace server {

const PasswordHasher::Digest& AuthEndpoints::unknownAccountDigest() {
    std::call_once(unknownAccountOnce_, [this] {
        unknownAccountDigest_ =
            PasswordHasher::hash(SecureRandom::hex(16), context_.passwordIterations);
    });
    return unknownAccountDigest_;
}

void AuthEndpoints::addRoutes(ApiRouter& router) {
    router.add("POST", "auth/", kPublic, [this](ApiRequest& request) {
        std::string email = request.requiredText("email");
        std::string password = request.text("password").value_or("");
        const std::string account = platform::lowercasedASCII(email);
        auto& throttle = context_.signInThrottle;
        // Counted before the slow check, so guesses sent at once wait as guesses in turn do.
        if (auto wait = throttle.attempt(request.remoteAddress(), account)) {
            throw ApiError("TOO_MANY_ATTEMPTS", "Too many failed sign-ins. Try again in " +
                                                    std::to_string(wait->count()) + " s.");
        }
        auto member = context_.members.findByEmail(email);
        auto digest = member ? context_.members.password(member->profileID) : std::nullopt;
        // An address without a password costs a digest too, so the time of the answer does not
        // tell which addresses belong to members.
        bool verified =
            PasswordHasher::verify(password.substr(0, Onboarding::kMaximumPasswordLength),
                                   digest ? *digest : unknownAccountDigest());
        if (password.size() > Onboarding::kMaximumPasswordLength || !digest || !verified)
            throw ApiError("INVALID_CREDENTIALS", "The e-mail address or the password is wrong.");
        throttle.succeeded(request.remoteAddress(), account);
        return ApiAnswer(Onboarding(context_).signIn(*member));
    });

    // The Google stand-in's access token is the member's credential: the first sign-in with a
    // token makes a new member, and later ones sign that member in. A token never reaches an
    // account it did not make. A new member has the name, address and picture Google tells of
    // the token's account; a token Google does not vouch for makes nobody.
    router.add("POST", "auth/google/", kPublic, [this](ApiRequest& request) {
        std::string token = request.requiredText("access_token");
        std::string digest = TokenDigest::of(token);
        std::optional<MemberRecord> member;
        bool isNew = false;
        context_.database.transaction([&] {
            if (auto profileID = context_.members.profileForGoogleToken(digest))
                member = context_.members.find(*profileID);
            if (member) return;
            const auto account = GoogleTokenInfo::accountForAccessToken(token);
            if (!account)
                throw ApiError("INVALID_GOOGLE_TOKEN", "Google did not confirm this sign-in.");
            Onboarding::admitSignUp(context_, request);
            member = Onboarding(context_).createMember(account->email, account->givenName,
                                                       account->familyName, std::nullopt);
            if (!account->imageURL.empty()) {
                member->avatar = MediaPaths::picture("avatar", member->profileID);
                context_.members.update(*member);
            }
            context_.members.linkGoogleToken(digest, member->profileID);
            isNew = true;
        });
        auto answer = Onboarding(context_).signIn(*member);
        answer["new_user"] = isNew;
        return ApiAnswer(answer);
    });

    // The same answer whether or not the address belongs to a member.
    router.add("POST", "auth/password/reset/", kPublic, [](ApiRequest& request) {
        if (!TextRules::isEmailAddress(request.requiredText("email")))
            throw ApiError::invalidParameter("email", "must be an e-mail address");
        return ApiAnswer();
    });

    router.add("GET", "logout/", kPublic, [this](ApiRequest& request) {
        if (auto token = request.sessionToken())
            if (auto ended = context_.sessions.remove(*token))
                ChatService(context_).closeChannels({*ended});
        return ApiAnswer();
    });
}

} // namespace server
