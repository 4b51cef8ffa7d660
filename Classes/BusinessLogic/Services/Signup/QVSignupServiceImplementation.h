#pragma once

#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"
#include "Classes/BusinessLogic/Services/Signup/QVSignupService.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>

class QVApplicationSetupService;
class QVSessionStorage;
class QVUser;

// A step changes the member in the session only when the server accepted it, and then rewrites
// the keychain's copy, so a later launch restores the member as the wizard left them.
class QVSignupServiceImplementation final
    : public QVBaseService,
      public QVSignupService,
      public std::enable_shared_from_this<QVSignupServiceImplementation> {
public:
    // Adopts QVSessionStoragePrivate too.
    std::shared_ptr<QVSessionStorage> sessionStorage;
    std::shared_ptr<QVApplicationSetupService> applicationSetupService;

    void signupUserWithSignupDataCompletion(const std::shared_ptr<QVSignupData>& signupData,
                                            Completion completion) override;
    void updateInvestorTypeCompletion(const std::shared_ptr<QVInvestorType>& investorType,
                                      Completion completion) override;
    void updateInvestorLevelCompletion(const std::shared_ptr<QVInvestorLevel>& investorLevel,
                                       Completion completion) override;
    void updateBusinessInfoCompletion(const std::shared_ptr<QVBusinessInfo>& businessInfo,
                                      Completion completion) override;
    void updateTagsCompletion(const std::vector<std::shared_ptr<QVTag>>& tags,
                              Completion completion) override;
    void updateBiographyCompletion(const std::shared_ptr<QVBiography>& biography,
                                   Completion completion) override;
    void updateStudentInfoCompletion(const std::shared_ptr<QVStudentInfo>& studentInfo,
                                     Completion completion) override;
    std::optional<std::string> skipStep(const std::string& step) const override;

    // The step identifiers of the latest accepted step's "signupSteps"; none without an array.
    void updateSignupSequenceWithSignupSteps(const nlohmann::json& signupSteps);
    // From the name step's "wizardData": the member's names, id and token become the session,
    // kept in the keychain, and the login actions run. Data without a token is an error.
    [[nodiscard]] std::optional<QVError>
    createCurrentSessionWithResponse(const nlohmann::json& wizardData);
    const std::optional<std::vector<std::string>>& signupSequence() const {
        return signupSequence_;
    }

private:
    using UserUpdate = std::function<void(QVUser& user)>;

    void finishStep(std::shared_ptr<QVWizardWorkflow> workflow, const nlohmann::json& signupSteps,
                    std::optional<QVError> error, const UserUpdate& update,
                    const Completion::Block& done);

    std::optional<std::vector<std::string>> signupSequence_;
};
