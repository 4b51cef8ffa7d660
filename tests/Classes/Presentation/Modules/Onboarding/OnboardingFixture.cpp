#include "tests/Classes/Presentation/Modules/Onboarding/OnboardingFixture.h"

#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Services/Validators/QVValidatorsAssembly.h"
#include "Classes/Presentation/Categories/UIAlertController+Window.h"
#include "Classes/Presentation/Modules/AboutBusiness/Assembly/QVAboutBusinessAssembly.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/Assembly/QVAttachPhoneNumberAssembly.h"
#include "Classes/Presentation/Modules/ConfirmPhoneNumber/Assembly/QVConfirmPhoneNumberAssembly.h"
#include "Classes/Presentation/Modules/InvestorLevel/Assembly/QVInvestorLevelAssembly.h"
#include "Classes/Presentation/Modules/InvestorType/Assembly/QVInvestorTypeAssembly.h"
#include "Classes/Presentation/Modules/Landing/Assembly/QVLandingAssembly.h"
#include "Classes/Presentation/Modules/Landing/View/QVLandingViewController.h"
#include "Classes/Presentation/Modules/LoginEmail/Assembly/QVLoginEmailAssembly.h"
#include "Classes/Presentation/Modules/LoginPassword/Assembly/QVLoginPasswordAssembly.h"
#include "Classes/Presentation/Modules/SignUp/Assembly/QVSignUpAssembly.h"
#include "Classes/Presentation/Modules/TagCloud/Assembly/QVTagCloudAssembly.h"
#include "Classes/Presentation/Modules/TagCloud/Assembly/QVTagCloudBaseTableViewCellItemAssembly.h"
#include "Classes/Presentation/Modules/TagCloud/Submodule/Assembly/QVTagCloudSubmoduleAssembly.h"
#include "Classes/Presentation/Routes/QVRoutesAssembly.h"
#include "Classes/Presentation/Storyboards/QVOnboardingStoryboards.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardDefinition.h"
#include "Platform/Navigation/StoryboardRegistry.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/AnimationRecorder.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationController.h"

namespace onboardingtest {

// Adds one entry per appearance, so a test can tell both how often the screen came up and whether
// it was animated.
void StandInScreen::viewWillAppear(bool animated) {
    platform::ViewController::viewWillAppear(animated);
    appearances.push_back(animated);
}

namespace {

// The factory runs each time the scene is opened and makes a new screen with a new input, so
// recorded calls never mix between two openings. The cast gives the lambda the base pointer type
// that a scene factory returns.
template <class Input> platform::StoryboardDefinition::SceneFactory standInWith() {
    return [](platform::Storyboard&) {
        auto screen = std::make_shared<StandInScreen>();
        screen->moduleInput = std::make_shared<Input>();
        return std::static_pointer_cast<platform::ViewController>(screen);
    };
}

// Starts from the assemblies the storyboards themselves name and adds the routes, the screen
// modules, the validators and the tag groups, so that the container can build the whole onboarding
// flow.
std::vector<platform::AssemblyClass> onboardingAssemblies() {
    std::vector<platform::AssemblyClass> assemblies = QVOnboardingStoryboards::screenAssemblies();
    assemblies.push_back(platform::AssemblyClass::of<QVRoutesAssembly>());
    for (auto assembly : {platform::AssemblyClass::of<QVLandingAssembly>(),
                          platform::AssemblyClass::of<QVLoginEmailAssembly>(),
                          platform::AssemblyClass::of<QVLoginPasswordAssembly>(),
                          platform::AssemblyClass::of<QVSignUpAssembly>(),
                          platform::AssemblyClass::of<QVInvestorLevelAssembly>(),
                          platform::AssemblyClass::of<QVAboutBusinessAssembly>(),
                          platform::AssemblyClass::of<QVInvestorTypeAssembly>(),
                          platform::AssemblyClass::of<QVAttachPhoneNumberAssembly>(),
                          platform::AssemblyClass::of<QVConfirmPhoneNumberAssembly>(),
                          platform::AssemblyClass::of<QVValidatorsAssembly>(),
                          // The interests step's tag groups.
                          platform::AssemblyClass::of<QVTagCloudAssembly>(),
                          platform::AssemblyClass::of<QVTagCloudSubmoduleAssembly>(),
                          platform::AssemblyClass::of<QVTagCloudBaseTableViewCellItemAssembly>()})
        assemblies.push_back(assembly);
    return assemblies;
}

} // namespace

OnboardingFixture::OnboardingFixture() : AuthorizationTestFixture(onboardingAssemblies()) {
    platform::AnimationRecorder::shared().clear();
    auto& registry = platform::StoryboardRegistry::shared();
    registry.removeAll();
    // The empty deleter means that the registry gets a pointer it does not own: the fixture keeps
    // the container, and the registry must not use it once the fixture is gone.
    registry.setContainer(std::shared_ptr<platform::Container>(container.get(), [](auto*) {}));

    platform::StoryboardDefinition main(QVOnboardingStoryboards::kMainStoryboardName);
    main.addScene(QVOnboardingStoryboards::kTabBarScene, standInWith<RecordingTabBarInput>())
        .addScene(QVOnboardingStoryboards::kWebViewContentScene,
                  standInWith<RecordingWebPageInput>())
        .addScene(QVOnboardingStoryboards::kAccountScene, standInWith<RecordingAccountInput>());
    QVOnboardingStoryboards::addMainScenes(main);
    registry.registerStoryboard(std::move(main));

    auto login = QVOnboardingStoryboards::loginStoryboard();
    registry.registerStoryboard(std::move(login));
}

// The order matters: open alerts and snack bars go first, then the window, and then a drain runs
// what closing the window queued while the storyboards are still registered. Only after that is
// the registry emptied.
OnboardingFixture::~OnboardingFixture() {
    // An alert still coming up cannot be dismissed until it is up.
    drain();
    for (const auto& alert : platform::AlertController::presentedAlerts())
        AlertWindow::hide(alert);
    presentationtest::closeSnackBars();
    window.reset();
    drain();
    platform::StoryboardRegistry::shared().removeAll();
}

// Can be called again in one test; landing and window then refer to the new launch. The final
// drain means that whatever the landing screen queued while coming up is finished on return.
void OnboardingFixture::launch() {
    auto storyboard =
        platform::Storyboard::storyboardWithName(QVOnboardingStoryboards::kMainStoryboardName);
    landing = std::dynamic_pointer_cast<QVLandingViewController>(
        storyboard->instantiateViewControllerWithIdentifier(
            QVOnboardingStoryboards::kLandingScene));
    window = std::make_unique<presentationtest::NavigationWindow>(landing);
    drain();
}

// Must be called before launch(). It stores a session built from the same fields the server would
// answer with, in archived form. A false result means that storing worked; a failure ends only
// this helper, though the test is marked as failed.
void OnboardingFixture::keepSession(const std::string& token) {
    auto session = BaseObject::objectWithProperties<QVSession>(sessionAnswer(token));
    ASSERT_FALSE(keychainService->setObjectForKey(session->archivedValue(), "session"));
}

// Finds the link by probing the label every two points, starting at 1. For a label of 343 by 28
// points that is at most 171 * 14 = 2394 probes. The first point that carries the address is
// tapped like a finger would; false comes back if no point does.
bool OnboardingFixture::tapLink(const std::shared_ptr<platform::Label>& label,
                                const platform::URL& url) {
    auto bounds = label->bounds();
    for (double y = 1; y < bounds.size.height; y += 2) {
        for (double x = 1; x < bounds.size.width; x += 2) {
            auto found = label->linkAtPoint({x, y});
            if (!found || !(*found == url)) continue;
            // The point is in the label's own coordinates, while the touch needs the window's; a
            // null view asks for that conversion.
            auto point = label->convertPointToView({x, y}, nullptr);
            return touches.tapAtPoint(point);
        }
    }
    return false;
}

std::shared_ptr<platform::ViewController> OnboardingFixture::topController() const {
    return window->navigation->topViewController();
}

// Gives null both when nothing is presented and when the presented screen is not a navigation
// controller, so tests can use it as a plain yes or no.
std::shared_ptr<platform::ViewController> OnboardingFixture::loginPage() const {
    auto presented = std::dynamic_pointer_cast<platform::NavigationController>(
        landing->presentedViewController());
    return presented ? presented->topViewController() : nullptr;
}

// Null means that a real screen is on top, which is how tests check that the tab bar has not
// opened.
std::shared_ptr<StandInScreen> OnboardingFixture::topStandIn() const {
    return std::dynamic_pointer_cast<StandInScreen>(topController());
}

// A missing title or message counts as empty, but the separator stays: an alert with only the
// message "Hi" gives ": Hi".
std::vector<std::string> OnboardingFixture::alertTexts() const {
    std::vector<std::string> texts;
    for (const auto& alert : platform::AlertController::presentedAlerts()) {
        texts.push_back(alert->title().value_or("") + ": " + alert->message().value_or(""));
    }
    return texts;
}

} // namespace onboardingtest
