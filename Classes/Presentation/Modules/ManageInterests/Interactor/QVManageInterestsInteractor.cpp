/*
 * Passes the presenter's requests to the account, tags and signup services and turns each answer
 * into one success or failure call on the output. The completions capture only the weak output,
 * not the interactor, and drop the answer when the output is gone. An error takes precedence over
 * any value that comes with it.
 */
#include "Classes/Presentation/Modules/ManageInterests/Interactor/QVManageInterestsInteractor.h"

#include "Classes/BusinessLogic/Models/Wizard/QVWizardWorkflow.h"
#include "Classes/BusinessLogic/Services/Account/QVAccountService.h"
#include "Classes/BusinessLogic/Services/Signup/QVSignupService.h"
#include "Classes/BusinessLogic/Services/Tags/QVTagsService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/ManageInterests/Interactor/QVManageInterestsInteractorOutput.h"

std::optional<std::string> QVManageInterestsInteractor::skipStep(const std::string& step) {
    // The qualified name runs the shared signup code directly; an unqualified call would come back
    // to this override and recurse.
    return QVSignupBaseInteractor::skipStep(step);
}

void QVManageInterestsInteractor::fetchUser() {
    // QVRequired stands before each service call, naming the dependency it needs, here the account
    // service.
    QVRequired(*this, accountService, "accountService")
        .fetchUserWithCompletion(
            [weak = output](std::shared_ptr<QVUser> user, std::optional<QVError> error) {
                auto out = weak.lock();
                if (!out) return;
                if (error)
                    out->didFailToFetchUserWithError(*error);
                else
                    out->didFetchUser(user);
            });
}

void QVManageInterestsInteractor::fetchTagGroups() {
    QVRequired(*this, tagsService, "tagsService")
        .fetchTagGroupsWithCompletion(
            [weak = output](QVTagsService::TagGroups groups, std::optional<QVError> error) {
                auto out = weak.lock();
                if (!out) return;
                if (error)
                    out->didFailToFetchTagGroupsWithError(*error);
                else
                    out->didFetchTagGroups(groups);
            });
}

// Saves to the member's profile. This path has no following step, so success is reported with
// none.
void QVManageInterestsInteractor::updateAccountTags(
    const std::vector<std::shared_ptr<QVTag>>& tags) {
    QVRequired(*this, accountService, "accountService")
        .updateUserTagsWithCompletion(tags, [weak = output](std::optional<QVError> error) {
            auto out = weak.lock();
            if (!out) return;
            if (error)
                out->didFailToUpdateAccountTagsWithError(*error);
            else
                out->didUpdateAccountTagsWithNextStepID(std::nullopt);
        });
}

// Saves the same kind of list as the wizard's step, and reports through the same two output calls
// as the profile save, so the presenter tells them apart by its type.
void QVManageInterestsInteractor::setSignUpWizardTags(
    const std::vector<std::shared_ptr<QVTag>>& tags) {
    QVRequired(*this, signupService, "signupService")
        .updateTagsCompletion(tags, [weak = output](std::shared_ptr<QVWizardWorkflow> workflow,
                                                    std::optional<QVError> error) {
            auto out = weak.lock();
            if (!out) return;
            // A missing workflow without an error counts as success with no next step.
            if (error)
                out->didFailToUpdateAccountTagsWithError(*error);
            else
                out->didUpdateAccountTagsWithNextStepID(workflow ? workflow->nextStep
                                                                 : std::nullopt);
        });
}
