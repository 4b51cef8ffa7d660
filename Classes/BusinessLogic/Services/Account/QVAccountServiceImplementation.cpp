/*
 * Serves the member's profile from the session and sends changes to the server. Tags and password
 * are single requests whose outcome goes straight to the caller. A profile edit chains two: the
 * update, then, if accepted, a read-back whose result is written into the session's member. When
 * the read-back yields no profile, the edited fields are copied there instead. The session's
 * member is changed in place, so holders of the same object see the new values.
 */
#include "Classes/BusinessLogic/Services/Account/QVAccountServiceImplementation.h"

#include "Classes/BusinessLogic/Models/Profile/QVInvestorLevel.h"
#include "Classes/BusinessLogic/Models/Profile/QVInvestorType.h"
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Models/Tags/QVTag.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Requests/QVResponseStatus.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVProfileRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Profile/QVUpdateProfileRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Profile/QVUpdateProfileTagsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Settings/QVChangePasswordRequest.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Classes/Core/Categories/NSError+ApplicationErrors.h"
#include "Platform/UI/Image.h"

namespace {

// Empty text counts as absent, so the update and the local copy treat a cleared field alike.
std::optional<std::string> nonEmpty(const std::optional<std::string>& text) {
    return text && !text->empty() ? text : std::nullopt;
}

// What the update sends, written into the session's member when the server accepted it but
// could not be asked for the stored profile.
void applyEdits(QVUser& member, const QVUser& edited) {
    // These fields must stay in step with the parameters filled in updateUserWithCompletion; a
    // field added only there would keep its old value in the session after a failed read-back. The
    // image is left out because the caller sets it for both outcomes.
    member.firstName = edited.firstName;
    member.lastName = edited.lastName;
    member.investorType = edited.investorType;
    member.investorLevel = edited.investorLevel;
    member.professionalHeadline = nonEmpty(edited.professionalHeadline);
    member.summary = edited.summary;
    member.countryCode = nonEmpty(edited.countryCode);
    member.companyName = edited.companyName;
}

// The "obj" of a read-back that succeeded, when it is a profile.
std::optional<platform::JSONView>
storedProfile(const std::shared_ptr<const platform::JSONDocument>& answer,
              const std::optional<QVError>& error) {
    // An error, a missing answer, or an "obj" that is absent or not an object all give nothing,
    // which sends the caller to applyEdits.
    if (error || !answer || !answer->root().isObject()) return std::nullopt;
    auto profile = answer->root().find("obj");
    return profile && profile->isObject() ? profile : std::nullopt;
}

} // namespace

void QVAccountServiceImplementation::fetchUserWithCompletion(
    QVCompletion<std::shared_ptr<QVUser>> completion) {
    // Without a session the completion receives a null user and no error, so callers must check
    // the pointer.
    completion(sessionUser(), std::nullopt);
}

void QVAccountServiceImplementation::updateUserTagsWithCompletion(
    const std::vector<std::shared_ptr<QVTag>>& tags, QVCompletion<> completion) {
    // The filling lambda captures the tags by reference, so it has to run before this method
    // returns. Null tags and tags without a uniqueID are skipped, and the session's member is not
    // touched.
    request<QVUpdateProfileTagsRequest>()->perform(
        [&](QVUpdateProfileTagsRequestParameters& parameters) {
            for (const auto& tag : tags) {
                if (tag && tag->uniqueID) parameters.slugs.push_back(*tag->uniqueID);
            }
        },
        [done = std::move(completion).block()](std::shared_ptr<QVResponseStatus>,
                                               std::optional<QVError> error) {
            done(std::move(error));
        });
}

void QVAccountServiceImplementation::updateUserPasswordWithCompletion(
    const std::string& oldPassword, const std::string& newPassword,
    QVCompletion<std::optional<std::string>> completion) {
    auto change = request<QVChangePasswordRequest>();
    change->fillParameters([&](QVChangePasswordRequestParameters& parameters) {
        parameters.oldPassword = oldPassword;
        parameters.changedPassword = newPassword;
    });
    change->performWithCompletionBlock(
        [done = std::move(completion).block()](std::shared_ptr<const platform::JSONDocument>,
                                               std::shared_ptr<QVResponseStatus> status,
                                               std::optional<QVError> error) {
            // The message is passed on whether or not there is an error; without a status it is
            // simply absent.
            done(status ? status->message : std::nullopt, std::move(error));
        });
}

void QVAccountServiceImplementation::updateUserWithCompletion(
    const std::shared_ptr<QVUser>& user,
    QVCompletion<std::shared_ptr<QVUser>, std::shared_ptr<QVResponseStatus>> completion) {
    // Refused before any request is built, since everything below reads through the pointer.
    if (!user) {
        completion(nullptr, nullptr,
                   ApplicationErrors::errorWithCodeAndMessage(-1, "There is no profile to send."));
        return;
    }
    auto update = request<QVUpdateProfileRequest>();
    update->fillParameters([&](QVUpdateProfileRequestParameters& parameters) {
        parameters.firstName = user->firstName;
        parameters.lastName = user->lastName;
        // Without a type or level the parameter is left as it was constructed.
        if (user->investorType) parameters.investorTypeCode = user->investorType->code;
        if (user->investorLevel) parameters.investorLevelCode = user->investorLevel->uniqueID;
        parameters.professionalHeadline = nonEmpty(user->professionalHeadline);
        parameters.biography = user->summary;
        parameters.countryCode = nonEmpty(user->countryCode);
        parameters.companyName = user->companyName;
        if (user->image) parameters.imageData = user->image->pngData();
    });
    // The edit is timed from the update to the end of the read-back, and only for a caller.
    const bool timed = static_cast<bool>(completion);
    // Has to follow the check for a caller, because the completion is moved from here. Both the
    // failure path and the read-back use the resulting block.
    auto done = std::move(completion).block();
    auto readBack = request<QVProfileRequest>();
    readBack->fillPathComponents(QVBasePathComponents::withUniqueID(user->uniqueID.value_or("")));
    // Weak, since the callback is handed to the very request it refers to; a strong capture could
    // make that request keep itself alive.
    std::weak_ptr<QVRequest> sent = update;
    // The callback captures the storage and not the service, so it does not rely on the service
    // still existing. The reporter is made in the capture list, before the update is sent.
    update->performWithCompletionBlock(
        [storage = sessionStorage, user, readBack, done, sent, timed,
         report = networkRequestActionReporter(QVNetworkRequestActionTypeAccountEdit)](
            std::shared_ptr<const platform::JSONDocument>, std::shared_ptr<QVResponseStatus> status,
            std::optional<QVError> error) {
            // A refused update stops here: no read-back is sent and the session's member keeps its
            // old values.
            if (error) {
                done(nullptr, std::move(status), std::move(error));
                return;
            }
            // Locked now and held by the read-back's callback, so that the update request is still
            // there to be reported when the read-back ends.
            auto updateRequest = sent.lock();
            readBack->performWithCompletionBlock(
                [storage, user, done, updateRequest, timed,
                 report](std::shared_ptr<const platform::JSONDocument> answer,
                         std::shared_ptr<QVResponseStatus> readBackStatus,
                         std::optional<QVError> readBackError) {
                    // The session is looked up only now, after both round trips; if it is gone,
                    // nothing is written and the completion gets a null member without an error.
                    auto session = storage ? storage->session() : nullptr;
                    auto member = session ? session->user : nullptr;
                    if (member) {
                        if (auto stored = storedProfile(answer, readBackError)) {
                            // A company that is no firm any more comes back without one.
                            member->companyUniqueID.reset();
                            // Cleared before filling, because filling leaves fields without a key
                            // in the JSON as they were.
                            member->companyLogoURL.reset();
                            member->fillWithProperties(*stored);
                        } else {
                            applyEdits(*member, *user);
                        }
                        // Set after either branch, since applyEdits does not copy the image.
                        member->image = user->image;
                    }
                    if (timed && updateRequest) report(*updateRequest);
                    // The read-back's error is dropped on purpose, as the update itself was
                    // accepted; the status handed on is the read-back's, not the update's.
                    done(member, std::move(readBackStatus), std::nullopt);
                });
        });
}

// Null when there is no session, or when the session has no user.
std::shared_ptr<QVUser> QVAccountServiceImplementation::sessionUser() const {
    auto session = QVRequired(*this, sessionStorage, "sessionStorage").session();
    return session ? session->user : nullptr;
}
