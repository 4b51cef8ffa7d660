#pragma once

#include "tests/Classes/Presentation/Modules/Onboarding/OnboardingFixture.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVLoginNavigationController;

namespace onboardingtest {

// A new member in the sign-up wizard on the loopback server, in the en_US locale: the e-mail
// page, the name step and the level step walked by taps and keys into the step after the level.
class SignUpWizardFixture : public OnboardingFixture {
protected:
    static constexpr const char* kNamePath = "/api/v1/wizard/QVSUW_STEP0200_NAME/";
    static constexpr const char* kLevelPath = "/api/v1/wizard/QVSUW_STEP_0300_SENIORITY/";
    static constexpr const char* kTypeStep = "QVSUW_STEP_0500_INVESTORTYPE";
    static constexpr const char* kPictureStep = "QVSUW_STEP_0700_PICTURE";

    SignUpWizardFixture();
    ~SignUpWizardFixture() override;

    // A step's answer naming the next step (none ends the wizard) and the server's step list.
    static std::string stepAnswer(const std::string& current,
                                  const std::optional<std::string>& next,
                                  const std::vector<std::string>& steps);
    // Walks to the level step, picks the first level and waits for the step the level's answer
    // names (`afterLevel`) to be on top; the server's step list is `steps`.
    std::shared_ptr<platform::ViewController>
    walkPastTheLevelStep(const std::string& afterLevel, const std::vector<std::string>& steps);
    std::shared_ptr<QVLoginNavigationController> wizard() const;
    // Types through the keyboard into whichever field is being edited, a key at a time.
    static void type(const std::string& text);
    void closeAlerts();
};

} // namespace onboardingtest
