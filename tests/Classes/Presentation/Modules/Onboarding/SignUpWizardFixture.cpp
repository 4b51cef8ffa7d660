/*
 * Walks a new member from the landing page through the e-mail, name and level steps, so that a
 * test can begin at whichever step the level's answer names. The answers for all three posts are
 * routed before the app is launched, and each page is awaited before the next tap. Text goes to
 * the field that has the focus, so a field is tapped before anything is typed. If an early page is
 * not reached, the walk returns null.
 */
#include "tests/Classes/Presentation/Modules/Onboarding/SignUpWizardFixture.h"

#include "Classes/BusinessLogic/Services/Signup/QVSignupServiceImplementation.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginNavigationController.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextField.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextFieldCollection.h"
#include "Classes/Presentation/Modules/InvestorLevel/View/QVInvestorLevelViewController.h"
#include "Classes/Presentation/Modules/Landing/View/QVLandingViewController.h"
#include "Classes/Presentation/Modules/LoginEmail/View/QVLoginEmailViewController.h"
#include "Classes/Presentation/Modules/SignUp/View/QVSignUpViewController.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TextInput.h"

namespace onboardingtest {

SignUpWizardFixture::SignUpWizardFixture() {
    // The locale is set for the whole process and not for this object, so the destructor sets it
    // again for the tests that follow.
    platform::Locale::setCurrentLocaleIdentifier("en_US");
    std::dynamic_pointer_cast<QVSignupServiceImplementation>(services->signupService())
        ->applicationSetupService = applicationSetupService;
}

SignUpWizardFixture::~SignUpWizardFixture() {
    platform::KeyboardDriver::shared().hide();
    platform::Locale::setCurrentLocaleIdentifier("");
}

std::string SignUpWizardFixture::stepAnswer(const std::string& current,
                                            const std::optional<std::string>& next,
                                            const std::vector<std::string>& steps) {
    nlohmann::json flow = {{"currentStep", current}};
    // The key is absent when no next step is given, which is how an answer ends the wizard.
    if (next) flow["nextStep"] = *next;
    nlohmann::json answer = {{"wizardWorkFlow", flow}, {"signupSteps", steps}};
    // Only the name step's answer carries the member's data and token; the answers of the other
    // steps hold just the flow and the step list.
    if (current == "QVSUW_STEP0200_NAME") {
        answer["wizardData"] = {
            {"firstName", "Ada"}, {"lastName", "Lovelace"}, {"unique_id", "u-9"}, {"token", "w-7"}};
    }
    return envelope(true, answer);
}

std::shared_ptr<platform::ViewController>
SignUpWizardFixture::walkPastTheLevelStep(const std::string& afterLevel,
                                          const std::vector<std::string>& steps) {
    nlohmann::json email = {{"status", {{"isSuccess", true}, {"code", "SUCCESS_NEWUSER"}}}};
    server.route("POST", "/api/v1/wizard/QVSUW_STEP0100_EMAIL/", 200, email.dump());
    server.route("POST", kNamePath, 200,
                 stepAnswer("QVSUW_STEP0200_NAME", "QVSUW_STEP_0300_SENIORITY", steps));
    server.route("POST", kLevelPath, 200,
                 stepAnswer("QVSUW_STEP_0300_SENIORITY", afterLevel, steps));
    launch();
    if (!tap(landing->emailButton())) return nullptr;
    drain();
    auto emailPage = std::dynamic_pointer_cast<QVLoginEmailViewController>(loginPage());
    // The tap gives the field the focus; type() would otherwise have no field to write into.
    if (!emailPage || !tap(emailPage->emailTextField())) return nullptr;
    type("new.member@example.com");
    tap(emailPage->nextButton());
    qvtest::runMainLoopUntil(
        [&] { return std::dynamic_pointer_cast<QVSignUpViewController>(loginPage()) != nullptr; });
    drain();
    auto namePage = std::dynamic_pointer_cast<QVSignUpViewController>(loginPage());
    if (!namePage) return nullptr;
    const char* names[] = {"Ada", "Lovelace", "analytical-1"};
    auto fields = namePage->textFieldsCollection()->textFields();
    // Bounded by the fields on the page as well as by the three texts, so neither array is read
    // past its end.
    for (size_t i = 0; i < fields.size() && i < 3; ++i) {
        tap(fields[i]);
        type(names[i]);
    }
    // This tap is not checked by itself. If it has no effect, the level page does not come and the
    // walk returns null below.
    tap(namePage->signupButton());
    qvtest::runMainLoopUntil([&] {
        return std::dynamic_pointer_cast<QVInvestorLevelViewController>(loginPage()) != nullptr;
    });
    drain();
    auto levels = std::dynamic_pointer_cast<QVInvestorLevelViewController>(loginPage());
    if (!levels) return nullptr;
    tap(levels->tableView()->cellForRowAtIndexPath({0, 0}));
    // The level page stays on top until its answer is in, so it is excluded by identity, and the
    // new page is recognised by a restoration identifier equal to the step's name.
    qvtest::runMainLoopUntil([&] {
        auto page = loginPage();
        return page && page != levels && page->restorationIdentifier() == afterLevel;
    });
    drain();
    // Returns whatever is on top, even if the wait ran out, so the caller must cast the page to
    // the type it expects and check the result.
    return loginPage();
}

// Null when no page is on top or when its navigation controller is of another type.
std::shared_ptr<QVLoginNavigationController> SignUpWizardFixture::wizard() const {
    auto page = loginPage();
    return page ? std::dynamic_pointer_cast<QVLoginNavigationController>(
                      page->navigationController())
                : nullptr;
}

void SignUpWizardFixture::type(const std::string& text) {
    // The focused field is looked up again for each key, so a key that moves the focus sends the
    // next one to the new field. Keys are dropped while nothing is focused. Each key is one byte,
    // so the text must be ASCII.
    for (char c : text) {
        if (auto input = platform::TextInput::firstResponderInput())
            input->insertText(std::string(1, c));
    }
}

void SignUpWizardFixture::closeAlerts() {
    for (const auto& alert : platform::AlertController::presentedAlerts())
        alert->tapActionWithTitle("OK");
    drain();
}

} // namespace onboardingtest
