#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVBiography;
class QVBusinessInfo;
class QVInvestorLevel;
class QVInvestorType;
class QVSignupData;
class QVStudentInfo;
class QVTag;
class QVWizardWorkflow;

// The server-driven sign-up wizard: each step posts what the member entered and hands back the
// wizard's position, whose next step the pages open. The name step creates the session; the
// later steps keep the member in it up to date. Called on the main queue; completions run there.
class QVSignupService {
public:
    using Completion = QVCompletion<std::shared_ptr<QVWizardWorkflow>>;

    virtual ~QVSignupService() = default;

    virtual void signupUserWithSignupDataCompletion(const std::shared_ptr<QVSignupData>& signupData,
                                                    Completion completion) = 0;
    virtual void updateInvestorTypeCompletion(const std::shared_ptr<QVInvestorType>& investorType,
                                              Completion completion) = 0;
    virtual void
    updateInvestorLevelCompletion(const std::shared_ptr<QVInvestorLevel>& investorLevel,
                                  Completion completion) = 0;
    virtual void updateBusinessInfoCompletion(const std::shared_ptr<QVBusinessInfo>& businessInfo,
                                              Completion completion) = 0;
    virtual void updateTagsCompletion(const std::vector<std::shared_ptr<QVTag>>& tags,
                                      Completion completion) = 0;
    virtual void updateBiographyCompletion(const std::shared_ptr<QVBiography>& biography,
                                           Completion completion) = 0;
    virtual void updateStudentInfoCompletion(const std::shared_ptr<QVStudentInfo>& studentInfo,
                                             Completion completion) = 0;
    // The step to open when the member skips `step`; none ends the wizard.
    virtual std::optional<std::string> skipStep(const std::string& step) const = 0;
};
