#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Services/Signup/QVSignupServiceImplementation.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextField.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextFieldCollection.h"
#include "Classes/Presentation/Modules/Landing/View/QVLandingViewController.h"
#include "Classes/Presentation/Modules/LoginEmail/View/QVLoginEmailViewController.h"
#include "Classes/Presentation/Modules/SignUp/View/QVSignUpViewController.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/KeyboardDriver.h"
#include "tests/Classes/Presentation/Modules/Onboarding/OnboardingFixture.h"

#include <gmock/gmock.h>

namespace onboardingtest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kNameStepPath = "/api/v1/wizard/QVSUW_STEP0200_NAME/";

class SignUpScenarioTest : public OnboardingFixture {
protected:
    SignUpScenarioTest() {
        std::dynamic_pointer_cast<QVSignupServiceImplementation>(services->signupService())
            ->applicationSetupService = applicationSetupService;
    }
    ~SignUpScenarioTest() override { platform::KeyboardDriver::shared().hide(); }

    static std::string stepAnswer(const std::string& token) {
        nlohmann::json answer = {
            {"wizardWorkFlow",
             {{"currentStep", "QVSUW_STEP0200_NAME"}, {"nextStep", "QVSUW_STEP_0300_SENIORITY"}}},
            {"signupSteps", {"QVSUW_STEP0200_NAME", "QVSUW_STEP_0300_SENIORITY"}},
            {"wizardData",
             {{"firstName", "Ada"},
              {"lastName", "Lovelace"},
              {"unique_id", "u-9"},
              {"token", token}}}};
        return envelope(true, answer);
    }

    static void type(const std::shared_ptr<platform::TextField>& field, const std::string& text) {
        for (char c : text)
            field->insertText(std::string(1, c));
    }

    // A new address on the e-mail page opens the name step with it.
    std::shared_ptr<QVSignUpViewController> openNameStep() {
        nlohmann::json answer = {{"status", {{"isSuccess", true}, {"code", "SUCCESS_NEWUSER"}}}};
        server.route("POST", "/api/v1/wizard/QVSUW_STEP0100_EMAIL/", 200, answer.dump());
        launch();
        if (!tap(landing->emailButton())) return nullptr;
        drain();
        auto email = std::dynamic_pointer_cast<QVLoginEmailViewController>(loginPage());
        if (!email) return nullptr;
        type(email->emailTextField(), "new.member@example.com");
        tap(email->nextButton());
        qvtest::runMainLoopUntil([&] {
            return std::dynamic_pointer_cast<QVSignUpViewController>(loginPage()) != nullptr;
        });
        drain();
        return std::dynamic_pointer_cast<QVSignUpViewController>(loginPage());
    }

    void fill(const std::shared_ptr<QVSignUpViewController>& page, const std::string& first,
              const std::string& last, const std::string& password) {
        auto fields = page->textFieldsCollection()->textFields();
        const std::string* texts[] = {&first, &last, &password};
        for (size_t i = 0; i < fields.size(); ++i) {
            fields[i]->becomeFirstResponder();
            type(fields[i], *texts[i]);
        }
    }
};

TEST_F(SignUpScenarioTest, ANewAddressSignsUpAndTheWizardEndsInTheTabBar) {
    auto page = openNameStep();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->signupButton()->isEnabled());
    fill(page, "Ada", "Lovelace", "analytical-1");
    ASSERT_TRUE(page->signupButton()->isEnabled());
    auto lastName = page->textFieldsCollection()->textFields()[1];
    lastName->becomeFirstResponder();
    lastName->setText("");
    lastName->insertText(" ");
    EXPECT_TRUE(page->signupButton()->isEnabled()) << "a blank counts as a name";

    server.route("POST", kNameStepPath, 200, stepAnswer("w-7"));
    ASSERT_TRUE(tap(page->signupButton()));
    // The page of the next step is not in the storyboard: the wizard ends on landing's road.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return topStandIn() != nullptr; }));
    drain();
    EXPECT_EQ(inputOf<RecordingTabBarInput>(topStandIn())->configured, 1);
    EXPECT_FALSE(landing->presentedViewController());
    auto request = server.lastRequest();
    EXPECT_EQ(request->path, kNameStepPath);
    EXPECT_EQ(request->param("email"), "new.member@example.com");
    ASSERT_TRUE(sessionStorage->session());
    EXPECT_EQ(sessionStorage->session()->token, "w-7");
}

TEST_F(SignUpScenarioTest, AFailedStepIsShownAndAHandledRefusalOnlyStopsTheLoader) {
    auto page = openNameStep();
    ASSERT_TRUE(page);
    fill(page, "Ada", "Lovelace", "short");
    size_t before = server.requestCount();
    ASSERT_TRUE(tap(page->signupButton()));
    drain();
    EXPECT_THAT(alertTexts(), ElementsAre("Invalid password: Please enter a valid one"));
    EXPECT_EQ(server.requestCount(), before);
    for (const auto& alert : platform::AlertController::presentedAlerts())
        alert->tapActionWithTitle("OK");
    drain();

    struct Case {
        const char* name;
        int httpStatus;
        std::string body;
        std::vector<std::string> alerts;
    };
    const Case cases[] = {
        {"server failure",
         200,
         R"({"status":{"isSuccess":false,"message":"Address taken"}})",
         {"Sign up failed: Address taken"}},
        {"session refused", 401, "{}", {}},
    };
    auto password = page->passwordTextField();
    password->becomeFirstResponder();
    password->setText("");
    type(password, "analytical-1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("POST", kNameStepPath, c.httpStatus, c.body);
        size_t sent = server.requestCount();
        ASSERT_TRUE(tap(page->signupButton()));
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return server.requestCount() > sent; }));
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !page->loaderView()->isAnimating(); }));
        drain();
        EXPECT_EQ(alertTexts(), c.alerts);
        EXPECT_EQ(page->signupButton()->alpha(), 1);
        for (const auto& alert : platform::AlertController::presentedAlerts())
            alert->tapActionWithTitle("OK");
        drain();
    }
}

TEST_F(SignUpScenarioTest, ReturnInThePasswordSendsTheStepOnceTheKeyboardHasHidden) {
    auto page = openNameStep();
    ASSERT_TRUE(page);
    fill(page, "Ada", "", "analytical-1");
    size_t before = server.requestCount();
    auto password = page->passwordTextField();
    password->becomeFirstResponder();
    password->pressReturn();
    drain();
    EXPECT_EQ(server.requestCount(), before) << "an empty last name sends nothing";
    EXPECT_THAT(alertTexts(), IsEmpty());

    server.route("POST", kNameStepPath, 200, stepAnswer("w-8"));
    page->textFieldsCollection()->textFields()[1]->becomeFirstResponder();
    type(page->textFieldsCollection()->textFields()[1], "Lovelace");
    password->becomeFirstResponder();
    password->pressReturn();
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return topStandIn() != nullptr; }));
    EXPECT_EQ(server.requestCount(), before + 1);
}

} // namespace
} // namespace onboardingtest
