/*
 * Adds the account screen and the screens behind it to "Main", and offers the interests and
 * preferences pages to other storyboards. addMainScenes first adds the destination scenes, then
 * joins them to the feed, the bookmarks and the account screen. The investor choosers are not
 * built here: their factories borrow pages from the "Login" storyboard. Links that involve the
 * feed, the bookmarks or the web page depend on those scenes being in "Main" already, so this runs
 * after they are added and before the onboarding scenes, which look for the account scene.
 */
#include "Classes/Presentation/Storyboards/QVSettingsStoryboards.h"

#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginNavigationController.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVNavigationController.h"
#include "Classes/Presentation/Modules/Account/Assembly/QVAccountAssembly.h"
#include "Classes/Presentation/Modules/Account/Router/QVAccountRouter.h"
#include "Classes/Presentation/Modules/Account/View/QVAccountViewController.h"
#include "Classes/Presentation/Modules/AccountEdit/Assembly/QVAccountEditAssembly.h"
#include "Classes/Presentation/Modules/AccountEdit/Router/QVAccountEditRouter.h"
#include "Classes/Presentation/Modules/AccountEdit/View/QVAccountEditViewController.h"
#include "Classes/Presentation/Modules/Base/QVBaseRouter.h"
#include "Classes/Presentation/Modules/ChangePassword/Assembly/QVChangePasswordAssembly.h"
#include "Classes/Presentation/Modules/ChangePassword/View/QVChangePasswordViewController.h"
#include "Classes/Presentation/Modules/ManageInterests/View/QVManageInterestsViewController.h"
#include "Classes/Presentation/Modules/Preferences/Assembly/QVPreferencesAssembly.h"
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesViewController.h"
#include "Classes/Presentation/Routes/QVRoutesAssembly.h"
#include "Classes/Presentation/Storyboards/QVApplicationStoryboards.h"
#include "Classes/Presentation/Storyboards/QVOnboardingStoryboards.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardDefinition.h"

namespace {

// Makes a new controller on each call and ignores the storyboard argument, so it suits only
// screens that stand alone. Controller must be default-constructible and have
// platform::ViewController as a base.
template <class Controller> platform::StoryboardDefinition::SceneFactory settingsScene() {
    return [](platform::Storyboard&) {
        return std::static_pointer_cast<platform::ViewController>(std::make_shared<Controller>());
    };
}

// A chooser of the sign-up wizard, inside the wizard's container it talks to.
platform::StoryboardDefinition::SceneFactory wizardChooserScene(const char* scene) {
    // The lambda copies the pointer, not the characters, so scene must point to text that outlives
    // the storyboard definition; the callers pass static constants. For example, opening
    // AccountEditInvestorLevel makes a new QVLoginNavigationController whose root is
    // QVSUW_STEP_0300_SENIORITY from "Login". That storyboard is looked up at this moment and
    // shares the container of the calling one.
    return [scene](platform::Storyboard& storyboard) {
        auto container = std::make_shared<QVLoginNavigationController>();
        container->setViewControllers(
            {platform::Storyboard::storyboardWithName(QVOnboardingStoryboards::kLoginStoryboardName,
                                                      storyboard.container())
                 ->instantiateViewControllerWithIdentifier(scene)},
            false);
        return std::static_pointer_cast<platform::ViewController>(container);
    };
}

} // namespace

// Calling this twice on the same definition would add the same scene names again, so it belongs in
// a single place of the "Main" setup.
void QVSettingsStoryboards::addMainScenes(platform::StoryboardDefinition& main) {
    using platform::StoryboardSegueKind;
    // The choosers get scene names of their own in "Main", separate from the wizard's step names,
    // because the editor's segues need a destination inside this storyboard. They open modally
    // since each brings its own navigation container.
    main.addScene(kAccountEditScene, settingsScene<QVAccountEditViewController>())
        .addScene(kInvestorLevelChooserScene,
                  wizardChooserScene(QVOnboardingStoryboards::kSignUpSeniorityScene))
        .addSegue(kAccountEditScene,
                  QVAccountEditRouter::QVAccountEditRouterShowInvestorLevelSegueIdentifier,
                  kInvestorLevelChooserScene, StoryboardSegueKind::Modal)
        .addScene(kInvestorTypeChooserScene,
                  wizardChooserScene(QVOnboardingStoryboards::kSignUpInvestorTypeScene))
        .addSegue(kAccountEditScene,
                  QVAccountEditRouter::QVAccountEditRouterShowInvestorTypeSegueIdentifier,
                  kInvestorTypeChooserScene, StoryboardSegueKind::Modal);
    // The plain scene serves as the root of the navigation scene, which is the one the account
    // screen presents. The wrapper gives the modal page a navigation of its own.
    main.addScene(kChangePasswordScene, settingsScene<QVChangePasswordViewController>())
        .addScene(kChangePasswordNavigationScene, [](platform::Storyboard& storyboard) {
            return std::static_pointer_cast<platform::ViewController>(
                platform::NavigationController::createWithRootViewController<
                    QVNavigationController>(
                    storyboard.instantiateViewControllerWithIdentifier(kChangePasswordScene)));
        });
    // This page and the interests page are added once and shared by the feed, the bookmarks and
    // the account screen, so they come before the segues that name them.
    main.addScene(kPreferencesScene, settingsScene<QVPreferencesViewController>());
    main.addScene(kManageInterestsScene, settingsScene<QVManageInterestsViewController>());
    // The More sheets of the feed and the bookmarks offer both.
    for (const char* source : {QVApplicationStoryboards::kFeedMainScene,
                               QVApplicationStoryboards::kBookmarksMainScene}) {
        // A missing source is skipped by itself: with the feed present and the bookmarks absent,
        // the feed still gets both segues.
        if (!main.scene(source)) continue;
        main.addSegue(source, QVBaseRouter::kShowManageInterestsSegueIdentifier,
                      kManageInterestsScene, StoryboardSegueKind::Push)
            .addSegue(source, QVBaseRouter::kShowPreferencesSegueIdentifier, kPreferencesScene,
                      StoryboardSegueKind::Push);
    }
    // The account scene uses the constant of QVOnboardingStoryboards because the phone screens
    // look it up under that name. The landing scene is named only as an unwind target, so it can
    // be added to "Main" later by the onboarding code.
    main.addScene(QVOnboardingStoryboards::kAccountScene, settingsScene<QVAccountViewController>())
        .addSegue(QVOnboardingStoryboards::kAccountScene,
                  QVBaseRouter::kShowManageInterestsSegueIdentifier, kManageInterestsScene,
                  StoryboardSegueKind::Push)
        .addSegue(QVOnboardingStoryboards::kAccountScene,
                  QVBaseRouter::kShowPreferencesSegueIdentifier, kPreferencesScene,
                  StoryboardSegueKind::Push)
        .addSegue(QVOnboardingStoryboards::kAccountScene,
                  QVAccountRouter::QVAccountRouterShowChangePasswordSegueIdentifier,
                  kChangePasswordNavigationScene, StoryboardSegueKind::Modal)
        .addSegue(QVOnboardingStoryboards::kAccountScene,
                  QVAccountRouter::QVAccountRouterShowAccountEditSegueIdentifier, kAccountEditScene,
                  StoryboardSegueKind::Push)
        .addUnwindSegue(QVOnboardingStoryboards::kAccountScene,
                        QVAccountRouter::QVAccountRouterShowLandingSegueIdentifier,
                        QVOnboardingStoryboards::kLandingScene);
    // About, Terms and Privacy open in the web page screen.
    if (main.scene(QVApplicationStoryboards::kWebViewContentScene))
        main.addSegue(QVOnboardingStoryboards::kAccountScene,
                      QVAccountRouter::QVAccountRouterShowWebViewSegueIdentifier,
                      QVApplicationStoryboards::kWebViewContentScene, StoryboardSegueKind::Push);
}

// The caller must make sure that source is a scene of this storyboard, since it is not looked up
// here as addMainScenes does. Each call also adds the page itself, so a second source in the same
// storyboard needs only a segue, not another call.
void QVSettingsStoryboards::addInterestsScene(platform::StoryboardDefinition& storyboard,
                                              const char* source) {
    storyboard.addScene(kManageInterestsScene, settingsScene<QVManageInterestsViewController>())
        .addSegue(source, QVBaseRouter::kShowManageInterestsSegueIdentifier, kManageInterestsScene,
                  platform::StoryboardSegueKind::Push);
}

// Follows the same pattern as addInterestsScene; the two use different scene names and segue
// identifiers, so one storyboard can take both from the same source.
void QVSettingsStoryboards::addPreferencesScene(platform::StoryboardDefinition& storyboard,
                                                const char* source) {
    storyboard.addScene(kPreferencesScene, settingsScene<QVPreferencesViewController>())
        .addSegue(source, QVBaseRouter::kShowPreferencesSegueIdentifier, kPreferencesScene,
                  platform::StoryboardSegueKind::Push);
}

// Leaves out the interests page's assembly, which QVOnboardingStoryboards::screenAssemblies lists,
// so the two lists are needed together.
std::vector<platform::AssemblyClass> QVSettingsStoryboards::screenAssemblies() {
    return {platform::AssemblyClass::of<QVRoutesAssembly>(),
            platform::AssemblyClass::of<QVAccountAssembly>(),
            platform::AssemblyClass::of<QVAccountEditAssembly>(),
            platform::AssemblyClass::of<QVChangePasswordAssembly>(),
            platform::AssemblyClass::of<QVPreferencesAssembly>()};
}
