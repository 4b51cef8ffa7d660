/*
 * Posts each sign-up step with its own request, carries what was entered over to the session's
 * user and hands the wizard's new position to the caller. The step methods fill the request
 * parameters and, once answered, meet in finishStep, which stores the server's step order, changes
 * and saves the user, and only then calls back. The first step also creates the session from its
 * answer, since the later ones change the user of the stored session. skipStep asks no server: it
 * reads the step order left by the latest successful answer.
 */
#include "Classes/BusinessLogic/Services/Signup/QVSignupServiceImplementation.h"

#include "Classes/BusinessLogic/Models/Countries/QVCountry.h"
#include "Classes/BusinessLogic/Models/Profile/QVInvestorLevel.h"
#include "Classes/BusinessLogic/Models/Profile/QVInvestorType.h"
#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Models/Tags/QVTag.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Models/Wizard/QVBiography.h"
#include "Classes/BusinessLogic/Models/Wizard/QVBusinessInfo.h"
#include "Classes/BusinessLogic/Models/Wizard/QVSignupData.h"
#include "Classes/BusinessLogic/Models/Wizard/QVStudentInfo.h"
#include "Classes/BusinessLogic/Models/Wizard/QVWizardAboutBusinessResponseData.h"
#include "Classes/BusinessLogic/Models/Wizard/QVWizardBiographyResponseData.h"
#include "Classes/BusinessLogic/Models/Wizard/QVWizardWorkflow.h"
#include "Classes/BusinessLogic/Requests/Requests/Wizard/QVBusinessInfoRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Wizard/QVInvestorLevelRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Wizard/QVSignupRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Wizard/QVStudentInfoRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Wizard/QVWizardInvestorTypeRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Wizard/QVWizardProfileImageRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Wizard/QVWizardTagsRequest.h"
#include "Classes/BusinessLogic/Services/ApplicationSetup/QVApplicationSetupService.h"
#include "Classes/BusinessLogic/Services/Authorization/QVAuthorizationService.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStoragePrivate.h"
#include "Classes/BusinessLogic/Services/Signup/QVSignupSteps.h"
#include "Classes/Core/Utils/QVRequired/QVMissingCollaboratorException.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/Image.h"

#include <algorithm>

namespace {

// The session is changed through a second interface of the same storage object. A storage that
// lacks it throws here, so a wrongly wired service shows at once instead of quietly keeping
// nothing.
QVSessionStoragePrivate& privateStorage(QVSessionStorage& storage) {
    auto* changeable = dynamic_cast<QVSessionStoragePrivate*>(&storage);
    if (!changeable) {
        throw QVMissingCollaboratorException(
            "QVSignupServiceImplementation's sessionStorage cannot change the session");
    }
    return *changeable;
}

// Reads one string without throwing: a value that is no object, a missing key and a value of
// another type all give none, so {"token": 5} reads as no token. An empty string comes back as it
// is, and a caller that minds must test for it.
std::optional<std::string> stringAt(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    auto value = object.find(key);
    if (value == object.end() || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

// A step may come without a country; this and countryName then give none instead of reading
// through a null pointer.
std::optional<std::string> countryCode(const std::shared_ptr<QVCountry>& country) {
    return country ? country->uniqueID : std::nullopt;
}

std::optional<std::string> countryName(const std::shared_ptr<QVCountry>& country) {
    return country ? country->name : std::nullopt;
}

} // namespace

void QVSignupServiceImplementation::signupUserWithSignupDataCompletion(
    const std::shared_ptr<QVSignupData>& signupData, Completion completion) {
    // The first block captures by reference, so it has to run before this method returns. The
    // answer block holds its data by value and the service only weakly, so a request under way
    // does not keep the service alive. The other steps are built the same way.
    request<QVSignupRequest>()->perform(
        [&](QVSignupRequestParameters& parameters) {
            if (!signupData) return;
            parameters.firstName = signupData->firstName;
            parameters.lastName = signupData->lastName;
            parameters.email = signupData->email;
            parameters.password = signupData->password;
        },
        [weak = weak_from_this(), done = std::move(completion).block()](
            std::shared_ptr<QVWizardWorkflow> workflow, nlohmann::json signupSteps,
            nlohmann::json wizardData, std::optional<QVError> error) {
            auto self = weak.lock();
            if (!self) {
                done(nullptr, std::move(error));
                return;
            }
            // The session comes before the rest of the step: a failure to create it becomes the
            // step's own error, and finishStep then hands out no workflow. After a failed request
            // the wizard data is not read at all.
            if (!error) error = self->createCurrentSessionWithResponse(wizardData);
            // No user change is passed, because the session has just been made from this same
            // answer.
            self->finishStep(std::move(workflow), signupSteps, std::move(error), nullptr, done);
        });
}

void QVSignupServiceImplementation::updateInvestorTypeCompletion(
    const std::shared_ptr<QVInvestorType>& investorType, Completion completion) {
    request<QVWizardInvestorTypeRequest>()->perform(
        [&](QVWizardInvestorTypeRequestParameters& parameters) {
            // Only the code is sent, while the whole object is put on the user after success. A
            // null type leaves the parameter unset and clears the user's type.
            if (investorType) parameters.investorTypeCode = investorType->code;
        },
        [weak = weak_from_this(), investorType, done = std::move(completion).block()](
            std::shared_ptr<QVWizardWorkflow> workflow, nlohmann::json signupSteps,
            std::optional<QVError> error) {
            if (auto self = weak.lock()) {
                // The update block may capture by reference, as finishStep runs it before
                // returning or not at all.
                self->finishStep(
                    std::move(workflow), signupSteps, std::move(error),
                    [&](QVUser& user) { user.investorType = investorType; }, done);
            }
        });
}

void QVSignupServiceImplementation::updateInvestorLevelCompletion(
    const std::shared_ptr<QVInvestorLevel>& investorLevel, Completion completion) {
    request<QVInvestorLevelRequest>()->perform(
        [&](QVInvestorLevelRequestParameters& parameters) {
            // As with the investor type, the server gets the identifier and the user gets the
            // object, but only once the server has accepted it.
            if (investorLevel) parameters.level = investorLevel->uniqueID;
        },
        [weak = weak_from_this(), investorLevel, done = std::move(completion).block()](
            std::shared_ptr<QVWizardWorkflow> workflow, nlohmann::json signupSteps,
            std::optional<QVError> error) {
            if (auto self = weak.lock()) {
                self->finishStep(
                    std::move(workflow), signupSteps, std::move(error),
                    [&](QVUser& user) { user.investorLevel = investorLevel; }, done);
            }
        });
}

void QVSignupServiceImplementation::updateBusinessInfoCompletion(
    const std::shared_ptr<QVBusinessInfo>& businessInfo, Completion completion) {
    // Taken out once for both blocks: the request needs the country's code, the answer its name.
    // The company is likewise copied at the call, so assigning another one to businessInfo
    // meanwhile does not change what the user is given.
    auto country = businessInfo ? businessInfo->country : nullptr;
    request<QVBusinessInfoRequest>()->perform(
        [&](QVBusinessInfoRequestParameters& parameters) {
            if (!businessInfo) return;
            parameters.jobTitle = businessInfo->jobTitle;
            parameters.company = businessInfo->company;
            parameters.countryCode = countryCode(country);
            parameters.type = businessInfo->type;
        },
        [weak = weak_from_this(), country,
         company = businessInfo ? businessInfo->company : std::optional<std::string>(),
         done = std::move(completion).block()](
            std::shared_ptr<QVWizardWorkflow> workflow, nlohmann::json signupSteps,
            std::shared_ptr<QVWizardAboutBusinessResponseData> data, std::optional<QVError> error) {
            auto self = weak.lock();
            if (!self) return;
            // An answer without data gets a default object, so the update block can read its
            // fields without testing for null.
            if (!data) data = std::make_shared<QVWizardAboutBusinessResponseData>();
            self->finishStep(
                std::move(workflow), signupSteps, std::move(error),
                [&](QVUser& user) {
                    user.professionalHeadline = data->jobTitle;
                    // The code is the one the server answered with; the name comes from the
                    // country passed in.
                    user.countryCode = data->countryCode;
                    user.country = countryName(country);
                    // The server keeps a company it knows no firm for under the typed name: the
                    // member has it too, with no firm page to open.
                    user.companyName = data->firmName ? data->firmName : company;
                    user.companyUniqueID = data->firmUniqueID;
                },
                done);
        });
}

void QVSignupServiceImplementation::updateTagsCompletion(
    const std::vector<std::shared_ptr<QVTag>>& tags, Completion completion) {
    request<QVWizardTagsRequest>()->perform(
        [&](QVWizardTagsRequestParameters& parameters) {
            for (const auto& tag : tags) {
                // Tags that are null or have no ID are left out of the request and the order of
                // the rest is kept: a, null, c sends the slugs of a and c.
                if (tag && tag->uniqueID) parameters.slugs.push_back(*tag->uniqueID);
            }
        },
        [weak = weak_from_this(), tags, done = std::move(completion).block()](
            std::shared_ptr<QVWizardWorkflow> workflow, nlohmann::json signupSteps,
            std::optional<QVError> error) {
            if (auto self = weak.lock()) {
                self->finishStep(
                    std::move(workflow), signupSteps, std::move(error),
                    [&](QVUser& user) { user.tags = tags; }, done);
            }
        });
}

void QVSignupServiceImplementation::updateBiographyCompletion(
    const std::shared_ptr<QVBiography>& biography, Completion completion) {
    request<QVWizardProfileImageRequest>()->perform(
        [&](QVWizardProfileImageRequestParameters& parameters) {
            if (!biography) return;
            parameters.biography = biography->biography;
            // The picture travels as PNG data. Without one the parameter stays untouched, so a
            // biography can be posted on its own.
            if (biography->image) parameters.imageData = biography->image->pngData();
        },
        [weak = weak_from_this(), biography, done = std::move(completion).block()](
            std::shared_ptr<QVWizardWorkflow> workflow, nlohmann::json signupSteps,
            std::shared_ptr<QVWizardBiographyResponseData> data, std::optional<QVError> error) {
            auto self = weak.lock();
            if (!self) return;
            self->finishStep(
                std::move(workflow), signupSteps, std::move(error),
                [&](QVUser& user) {
                    // The user gets the picture itself from what was entered and its URL from the
                    // answer. Both are assigned even when there is none, so a step without a
                    // picture clears the earlier one.
                    user.image = biography ? biography->image : nullptr;
                    user.imageURL = data ? data->imageURL : std::nullopt;
                    user.summary = biography ? biography->biography : std::nullopt;
                },
                done);
        });
}

void QVSignupServiceImplementation::updateStudentInfoCompletion(
    const std::shared_ptr<QVStudentInfo>& studentInfo, Completion completion) {
    // The answer block needs nothing else of the student info: school, degree, field and year go
    // to the server but are not copied to the user.
    auto country = studentInfo ? studentInfo->country : nullptr;
    request<QVStudentInfoRequest>()->perform(
        [&](QVStudentInfoRequestParameters& parameters) {
            if (!studentInfo) return;
            parameters.schoolName = studentInfo->schoolName;
            parameters.degree = studentInfo->degree;
            parameters.field = studentInfo->fieldOfStudy;
            parameters.graduationYear = studentInfo->graduationYear;
            parameters.countryCode = countryCode(country);
        },
        [weak = weak_from_this(), country, done = std::move(completion).block()](
            std::shared_ptr<QVWizardWorkflow> workflow, nlohmann::json signupSteps,
            std::optional<QVError> error) {
            if (auto self = weak.lock()) {
                self->finishStep(
                    std::move(workflow), signupSteps, std::move(error),
                    [&](QVUser& user) {
                        // Code and name are set together from the same country, so they cannot
                        // disagree; without a country both are cleared.
                        user.countryCode = countryCode(country);
                        user.country = countryName(country);
                    },
                    done);
            }
        });
}

// Looks the step up in the server's order and gives the one after it: with a, b, c, skipping b
// opens c. The last step has no successor and an unknown one is not found, so both go on to the
// fixed rule below, as does a call made before any order is known.
std::optional<std::string> QVSignupServiceImplementation::skipStep(const std::string& step) const {
    if (signupSequence_) {
        auto found = std::find(signupSequence_->begin(), signupSequence_->end(), step);
        if (found != signupSequence_->end() && std::next(found) != signupSequence_->end()) {
            return *std::next(found);
        }
    }
    // The one built-in successor, used when the server's order gives none; any other step ends the
    // wizard here.
    if (step == kQVSignupStepEducation) return kQVSignupStepInvestorType;
    return std::nullopt;
}

void QVSignupServiceImplementation::updateSignupSequenceWithSignupSteps(
    const nlohmann::json& signupSteps) {
    // Anything but an array forgets the earlier order instead of keeping it, which leaves skipStep
    // with its built-in rule alone.
    if (!signupSteps.is_array()) {
        signupSequence_.reset();
        return;
    }
    std::vector<std::string> steps;
    for (const auto& step : signupSteps) {
        // Entries that are not strings are dropped, which makes their neighbours adjacent: from
        // "a", 3, "b", skipping a opens b.
        if (step.is_string()) steps.push_back(step.get<std::string>());
    }
    signupSequence_ = std::move(steps);
}

// Turns the sign-up answer into a stored session and returns the error that prevented it, or none.
// The token is checked first, so an answer without one leaves the storage untouched.
std::optional<QVError>
QVSignupServiceImplementation::createCurrentSessionWithResponse(const nlohmann::json& wizardData) {
    auto token = stringAt(wizardData, "token");
    if (!token || token->empty()) {
        return QVError{QVLoginServiceImplementationErrorDomain,
                       kQVLoginUnknownError,
                       {{kQVLocalizedDescriptionKey, QVLocalizedString("Unknown error")}}};
    }
    nlohmann::json profile = nlohmann::json::object();
    // Renames the answer's keys to those the session's profile is given with. A name that is
    // missing or not a string is left out of the profile and does not fail the sign-up.
    for (auto [from, to] :
         {std::pair{"firstName", "first_name"}, std::pair{"lastName", "last_name"},
          std::pair{"unique_id", "unique_id"}}) {
        if (auto value = stringAt(wizardData, from)) profile[to] = *value;
    }
    auto& storage = privateStorage(QVRequired(*this, sessionStorage, "sessionStorage"));
    if (auto error =
            storage.createCurrentSessionFromResponse({{"profile", profile}, {"token", *token}})) {
        return error;
    }
    // Runs only after the storage has accepted the session, so a failed creation triggers no login
    // actions.
    QVRequired(*this, applicationSetupService, "applicationSetupService").performLoginActions();
    return std::nullopt;
}

// The common end of each step. A failed step reports its error and changes neither the step order
// nor the user, so the member can send it again from the same state.
void QVSignupServiceImplementation::finishStep(std::shared_ptr<QVWizardWorkflow> workflow,
                                               const nlohmann::json& signupSteps,
                                               std::optional<QVError> error,
                                               const UserUpdate& update,
                                               const Completion::Block& done) {
    if (error) {
        done(nullptr, std::move(error));
        return;
    }
    // Stored before the completion runs, so a page that calls skipStep from there already sees the
    // new order.
    updateSignupSequenceWithSignupSteps(signupSteps);
    auto& storage = QVRequired(*this, sessionStorage, "sessionStorage");
    // An empty update, a missing session or a session without a user skips the change and the
    // save, and the step still counts as done.
    if (auto session = storage.session(); update && session && session->user) {
        update(*session->user);
        // The step stands on the server whatever the keychain does; a copy it refused is
        // rewritten at the next change.
        (void)privateStorage(storage).saveCurrentSession();
    }
    done(std::move(workflow), std::nullopt);
}
