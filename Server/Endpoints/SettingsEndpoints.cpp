/*
 * Handles what members change about their own account, and gives their client its start-up
 * configuration. Each route works on the profile ID of the signed-in request, checks the input
 * first and reports a refusal by throwing an `ApiError`. Plain settings are checked against
 * `SettingsCatalogue` before they are stored. Changing a phone number takes two calls that share a
 * pending confirmation in the account store: the first sends a code, the second compares it and
 * writes the number to the profile.
 */
#include "Server/Endpoints/SettingsEndpoints.h"

#include "Platform/Foundation/StringUtils.h"
#include "Server/Core/ApiError.h"
#include "Server/Core/ApiRequest.h"
#include "Server/Core/ApiRouter.h"
#include "Server/Core/ServerContext.h"
#include "Server/Core/ServerTime.h"
#include "Server/Endpoints/ChatService.h"
#include "Server/Endpoints/Onboarding.h"
#include "Server/Endpoints/SettingsCatalogue.h"
#include "Server/Messaging/ChannelNames.h"
#include "Server/Security/PasswordHasher.h"
#include "Server/Security/SecureRandom.h"
#include "Server/Security/TokenDigest.h"

#include <algorithm>

namespace server {

// Without a session this ends in a 401 before any channel is opened. The messenger's key and
// client ID are taken from the session, not the member, and the session's channels are opened
// before the answer names them. The two preferences are the same device settings that the settings
// list shows, defaults included.
nlohmann::json SettingsEndpoints::messengerConfiguration(ServerContext& context,
                                                         ApiRequest& request) {
    const std::string& profileID = request.profileID();
    auto session = context.sessions.find(request.sessionToken().value_or(""));
    if (!session) throw ApiError(ApiError::kNotAuthorized, "Please sign in again.", 401);
    ChatService(context).openChannels(*session);
    auto values = context.settings.values(profileID);
    // Only the server publishes, so clients get no publish key. The service answers on the
    // server's own address.
    return {{"keys",
             {{"subscribeKey", context.pubSubKeys.subscribeKey},
              {"apiKey", session->authKey},
              {"uuid", session->clientUUID},
              {"origin", context.origin}}},
            {"channels",
             {{"messages", ChannelNames::messagesGroup(profileID)},
              {"presence", ChannelNames::presenceGroup(profileID)},
              {"status", ChannelNames::statusGroup(profileID)},
              {"notifications", ChannelNames::notifications(profileID)}}},
            {"preferences",
             {{"isGroupEnabled", true},
              {"isNotificationOn", SettingsCatalogue::isOn(values, "LS-NOTIFICATION")},
              {"isSoundOn", SettingsCatalogue::isOn(values, "LS-SOUND")}}},
            {"typing_interval", 3}};
}

// Accepts a plus sign and 7 to 15 digits, the first not zero, with no spaces or dashes: "+4420" is
// too short and "+0123456789" starts wrongly. The length is tested first, which is what makes
// reading the first two characters valid. Both phone routes use this, so the numbers they compare
// have the same form.
std::string SettingsEndpoints::phoneNumber(ApiRequest& request) {
    std::string number = request.requiredText("phone_number");
    bool isE164 =
        number.size() >= 8 && number.size() <= 16 && number[0] == '+' && number[1] >= '1' &&
        number[1] <= '9' &&
        std::all_of(number.begin() + 1, number.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!isE164) throw ApiError::invalidParameter("phone_number", "must be a number in E.164 form");
    return number;
}

void SettingsEndpoints::addRoutes(ApiRouter& router) {
    router.add("POST", "settings/all-configs/", kMember, [this](ApiRequest& request) {
        auto values = context_.settings.values(request.profileID());
        return ApiAnswer({{"settings", SettingsCatalogue::localSettings(values)},
                          {"messenger_config", messengerConfiguration(context_, request)}});
    });
    router.add("GET", "settings/", kMember, [this](ApiRequest& request) {
        return ApiAnswer({{"settings", SettingsCatalogue::settingsList(
                                           context_.settings.values(request.profileID()))}});
    });
    router.add("PUT", "settings/{}/", kMember, [this](ApiRequest& request) {
        const auto* setting = SettingsCatalogue::setting(request.pathValue(0));
        if (!setting) throw ApiError::notFound("This setting");
        std::string value = request.requiredText("value");
        // Checked before storing because readers do not check again: `isOn` takes a stored value
        // other than "1" as off.
        if (!SettingsCatalogue::accepts(*setting, value))
            throw ApiError::invalidParameter("value", "is not a value of this setting");
        context_.settings.setValue(request.profileID(), setting->code, value);
        return ApiAnswer();
    });
    // Signs the member's other sessions out, as a changed password should. Guesses of the
    // current password count with the sign-in's, so a session cannot guess past the throttle.
    router.add("POST", "settings/password/", kMember, [this](ApiRequest& request) {
        std::string current = request.text("old_password").value_or("");
        std::string changed = request.text("new_password").value_or("");
        auto member = context_.members.find(request.profileID());
        auto digest = context_.members.password(request.profileID());
        // Ends before the throttle is asked, so a member who has no password does not use up
        // attempts.
        if (!digest)
            throw ApiError("NO_PASSWORD",
                           "You sign in with Google, so there is no password to change.");
        // The throttle counts by e-mail address in lower case, so a different spelling in capitals
        // does not start a new count; a member without an address is counted by profile ID.
        const std::string account = member && member->email
                                        ? platform::lowercasedASCII(*member->email)
                                        : request.profileID();
        auto& throttle = context_.signInThrottle;
        // Asked before the password is verified: while a wait is in force, even the right password
        // is refused, and the answer gives the seconds left.
        if (auto wait = throttle.attempt(request.remoteAddress(), account)) {
            throw ApiError("TOO_MANY_ATTEMPTS", "Too many wrong passwords. Try again in " +
                                                    std::to_string(wait->count()) + " s.");
        }
        // The length is tested first, so an overlong password never reaches the hashing, and it
        // gets the same answer as a wrong one.
        if (current.size() > Onboarding::kMaximumPasswordLength ||
            !PasswordHasher::verify(current, *digest))
            throw ApiError("WRONG_PASSWORD", "The current password is wrong.");
        // Reported as soon as the current password proves right, before the new one is checked, so
        // a new password that breaks the rules does not count as a wrong guess.
        throttle.succeeded(request.remoteAddress(), account);
        Onboarding::checkPassword(changed, "new_password");
        context_.members.setPassword(request.profileID(),
                                     PasswordHasher::hash(changed, context_.passwordIterations));
        // Runs after the new password is stored. `removeOthers` spares the session of this request
        // and returns the ones it removed, whose channels are then closed.
        ChatService(context_).closeChannels(
            context_.sessions.removeOthers(request.profileID(), *request.sessionToken()));
        return ApiAnswer();
    });
    // The log archive is kept as it came, when it is a zip archive.
    router.add(
        "POST", "settings/log/", kMember,
        [this](ApiRequest& request) {
            auto file = request.file("logFile");
            // A request without the file is answered as a success, and nothing is stored.
            if (!file) return ApiAnswer();
            if (file->content->size() > kMaximumLogBytes)
                throw ApiError(ApiError::kFileTooLarge, "The log may be at most 8 MB.");
            if (!file->content->starts_with("PK\x03\x04"))
                throw ApiError::invalidParameter("logFile", "must be a zip archive");
            // The stored name is random and owes nothing to the name the client gave its file.
            std::string fileName = SecureRandom::hex(16) + ".zip";
            context_.storeUpload("logs", fileName, request.profileID(), "log", *file->content);
            return ApiAnswer();
        },
        ApiRouter::kMaximumUploadBytes);
    addPhoneRoutes(router);
}

void SettingsEndpoints::addPhoneRoutes(ApiRouter& router) {
    router.add("POST", "settings/phone/validate/", kMember, [this](ApiRequest& request) {
        std::string number = phoneNumber(request);
        std::string code = SecureRandom::digits(6);
        // Only a digest of the code is stored, with no attempts used and an expiry of 600,000,000
        // microseconds, ten minutes, from now. It is stored before the text goes out, so the code
        // can be confirmed as soon as it arrives.
        context_.accounts.startPhoneConfirmation(
            request.profileID(),
            {number, TokenDigest::of(code), 0, ServerTime::now() + kConfirmationLifetime});
        context_.sendTextMessage(number, "Your Quovana confirmation code is " + code);
        return ApiAnswer();
    });
    router.add("POST", "settings/phone/confirm/", kMember, [this](ApiRequest& request) {
        std::string number = phoneNumber(request);
        std::string code = request.requiredText("code");
        auto pending = context_.accounts.phoneConfirmation(request.profileID());
        // One answer covers four cases: nothing pending, another number, too late, or too many
        // wrong codes. The number has to be the one the code was sent to, or a code received on
        // one phone would confirm another. A code is still good at the exact moment it expires.
        if (!pending || pending->phoneNumber != number || pending->expires < ServerTime::now() ||
            pending->attempts >= kConfirmationAttempts) {
            throw ApiError("CODE_EXPIRED", "Ask for a new confirmation code.");
        }
        // The given code is digested as the stored one was, and the digests compared. Only wrong
        // codes are counted: after 5 of them the test above refuses even the right one, and a new
        // code is needed.
        if (TokenDigest::of(code) != pending->codeDigest) {
            context_.accounts.countPhoneConfirmationAttempt(request.profileID());
            throw ApiError("WRONG_CODE", "The confirmation code is wrong.");
        }
        // Ended before the profile is written, so a code works once; it is spent even if the
        // profile is then not found.
        context_.accounts.endPhoneConfirmation(request.profileID());
        auto member = context_.members.find(request.profileID());
        if (!member) throw ApiError::notFound("Your profile");
        member->phoneNumber = number;
        context_.members.update(*member);
        return ApiAnswer();
    });
}

} // namespace server
