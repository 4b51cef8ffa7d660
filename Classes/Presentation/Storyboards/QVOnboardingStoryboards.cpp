/*
 * Maps out the entry screens and the recovery phone screens as named scenes joined by segues. A
 * scene is a name paired with a factory, and the factory's body runs only when it is called, so
 * adding a scene builds no controller. addMainScenes extends a "Main" definition that its caller
 * owns, while loginStoryboard returns a whole new "Login" definition. The two meet in factories
 * that open "Login" by name. Segues to the tab bar and from the account screen are added only
 * where main.scene finds those scenes, so the order in which modules fill "Main" decides which
 * links exist.
 */
#include "Classes/Presentation/Storyboards/QVOnboardingStoryboards.h"

#include "Classes/Presentation/Storyboards/QVApplicationStoryboards.h"

#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginNavigationController.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVNavigationController.h"
#include "Classes/Presentation/Modules/AboutBusiness/View/QVAboutBusinessViewController.h"
#include "Classes/Presentation/Modules/AboutStudent/Assembly/QVAboutStudentAssembly.h"
#include "Classes/Presentation/Modules/AboutStudent/View/QVAboutStudentViewController.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/Router/QVAttachPhoneNumberRouter.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/View/QVAttachPhoneNumberViewController.h"
#include "Classes/Presentation/Modules/ConfirmPhoneNumber/Router/QVConfirmPhoneNumberRouter.h"
#include "Classes/Presentation/Modules/ConfirmPhoneNumber/View/QVConfirmPhoneNumberViewController.h"
#include "Classes/Presentation/Modules/ImagePicker/Assembly/QVImagePickerAssembly.h"
#include "Classes/Presentation/Modules/ImagePicker/View/QVImagePickerViewController.h"
#include "Classes/Presentation/Modules/InvestorLevel/View/QVInvestorLevelViewController.h"
#include "Classes/Presentation/Modules/InvestorType/View/QVInvestorTypeViewController.h"
#include "Classes/Presentation/Modules/Landing/Router/QVLandingRouter.h"
#include "Classes/Presentation/Modules/Landing/View/QVLandingViewController.h"
#include "Classes/Presentation/Modules/LoginEmail/Router/QVLoginEmailRouter.h"
#include "Classes/Presentation/Modules/LoginEmail/View/QVLoginEmailViewController.h"
#include "Classes/Presentation/Modules/LoginPassword/Router/QVLoginPasswordRouter.h"
#include "Classes/Presentation/Modules/LoginPassword/View/QVLoginPasswordViewController.h"
#include "Classes/Presentation/Modules/ManageInterests/Assembly/QVManageInterestsAssembly.h"
#include "Classes/Presentation/Modules/ManageInterests/Assembly/QVManageInterestsSubmoduleFactory.h"
#include "Classes/Presentation/Modules/ManageInterests/View/QVManageInterestsViewController.h"
#include "Classes/Presentation/Modules/ProfileImage/Assembly/QVProfileImageAssembly.h"
#include "Classes/Presentation/Modules/ProfileImage/View/QVProfileImageViewController.h"
#include "Classes/Presentation/Modules/SignUp/View/QVSignUpViewController.h"
#include "Classes/Presentation/Modules/SignUpBase/QVSignUpBaseRouter.h"
#include "Classes/Presentation/Routes/QVRoutesAssembly.h"
#include "Classes/Presentation/Segues/QVNotAnimatedPushSegue.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardDefinition.h"

namespace {

// Each call of the factory makes a new controller, so a reopened scene does not get an earlier
// object back. Controller needs a default constructor and platform::ViewController as a base.
// Scenes that need a root page, another storyboard or a special creator use their own lambda
// instead.
template <class Controller> platform::StoryboardDefinition::SceneFactory onboardingScene() {
    return [](platform::Storyboard&) {
        return std::static_pointer_cast<platform::ViewController>(std::make_shared<Controller>());
    };
}

} // namespace

// Changes main in place and sets no initial scene, unlike loginStoryboard. QVApplicationContainer
// opens "Main" through its initial controller, so the choice of that scene rests with the code
// that assembles "Main".
void QVOnboardingStoryboards::addMainScenes(platform::StoryboardDefinition& main) {
    using platform::StoryboardSegueKind;
    // kLoginScene names a scene in both storyboards. In "Main" it runs this lambda, which opens
    // the initial scene of "Login"; that is again kLoginScene, whose own factory there builds the
    // QVLoginNavigationController with the e-mail page at its root. "Login" is looked up when the
    // lambda runs, so it need not exist while "Main" is being filled. Passing on
    // storyboard.container() keeps both storyboards on one container.
    auto loginStoryboardInitial = [](platform::Storyboard& storyboard) {
        return platform::Storyboard::storyboardWithName(kLoginStoryboardName,
                                                        storyboard.container())
            ->instantiateInitialViewController();
    };
    // Takes a single page out of "Login" instead of its initial scene. The new container starts at
    // QVSUW_STEP_0300_SENIORITY, so the e-mail, password and QVSUW_STEP0200_NAME pages are not in
    // its stack and there is no way back to them.
    auto googleWizard = [](platform::Storyboard& storyboard) {
        auto container = std::make_shared<QVLoginNavigationController>();
        container->setViewControllers(
            {platform::Storyboard::storyboardWithName(kLoginStoryboardName, storyboard.container())
                 ->instantiateViewControllerWithIdentifier(kSignUpSeniorityScene)},
            false);
        return std::static_pointer_cast<platform::ViewController>(container);
    };
    main.addScene(kLandingScene, onboardingScene<QVLandingViewController>())
        .addScene(kLoginScene, loginStoryboardInitial)
        .addScene(QVRoutesAssembly::kImagePickerRestorationId,
                  [](platform::Storyboard&) {
                      // The picker comes from KVBImagePickerController::create, not from
                      // std::make_shared, so onboardingScene cannot build it. Its scene name is a
                      // constant of QVRoutesAssembly, which keeps the identifier the same in both
                      // places.
                      return std::static_pointer_cast<platform::ViewController>(
                          KVBImagePickerController::create<QVImagePickerViewController>());
                  })
        .addScene(kGoogleSignUpWizardScene, googleWizard)
        .addSegue(kLandingScene, QVLandingRouter::QVLandingRouterShowEmailLoginSegueIdentifier,
                  kLoginScene, StoryboardSegueKind::Modal)
        .addSegue(kLandingScene, QVLandingRouter::QVLandingRouterShowGoogleLoginSegueIdentifier,
                  kGoogleSignUpWizardScene, StoryboardSegueKind::Modal);
    if (main.scene(QVApplicationStoryboards::kWebViewContentScene))
        main.addSegue(kLandingScene, QVLandingRouter::QVLandingRouterShowWebViewSegueIdentifier,
                      QVApplicationStoryboards::kWebViewContentScene, StoryboardSegueKind::Push);
    // A "Main" without the tab bar scene simply lacks these two segues. A tab bar scene added
    // after this call is not noticed.
    if (main.scene(kTabBarScene)) {
        // Two identifiers lead to the same tab bar scene and differ only in the transition: this
        // one runs QVNotAnimatedPushSegue::perform, the next is an ordinary push. Landing's router
        // picks one by its identifier.
        main.addCustomSegue(kLandingScene,
                            QVLandingRouter::QVLandingRouterShowFeedMainSegueIdentifier,
                            kTabBarScene, &QVNotAnimatedPushSegue::perform)
            .addSegue(kLandingScene,
                      QVLandingRouter::QVLandingRouterShowFeedMainAnimatedSegueIdentifier,
                      kTabBarScene, StoryboardSegueKind::Push);
    }
    if (main.scene(kWebViewContentScene)) {
        main.addSegue(kLandingScene, QVLandingRouter::QVLandingRouterShowWebViewSegueIdentifier,
                      kWebViewContentScene, StoryboardSegueKind::Push);
    }
    addPhoneNumberScenes(main);
}

// The attach screen is registered twice, bare and wrapped in a navigation, because the confirm
// screen is pushed from it and a push needs a navigation controller around the source. The unwind
// from the confirm screen names the account scene without looking it up; only the segue that
// starts at the account screen is conditional.
void QVOnboardingStoryboards::addPhoneNumberScenes(platform::StoryboardDefinition& main) {
    using platform::StoryboardSegueKind;
    main.addScene(kAttachPhoneNumberScene, onboardingScene<QVAttachPhoneNumberViewController>())
        .addScene(
            kAttachPhoneNumberNavigationScene,
            [](platform::Storyboard& storyboard) {
                // The root page is requested from the same storyboard by name, so it is built by
                // the kAttachPhoneNumberScene factory above and a change to that scene reaches
                // both entries.
                return std::static_pointer_cast<platform::ViewController>(
                    platform::NavigationController::createWithRootViewController<
                        QVNavigationController>(storyboard.instantiateViewControllerWithIdentifier(
                        kAttachPhoneNumberScene)));
            })
        .addScene(kConfirmPhoneNumberScene, onboardingScene<QVConfirmPhoneNumberViewController>())
        .addSegue(kAttachPhoneNumberScene,
                  QVAttachPhoneNumberRouter::
                      QVAttachPhoneNumberRouterShowConfirmPhoneNumberSegueIdentifier,
                  kConfirmPhoneNumberScene, StoryboardSegueKind::Push)
        .addUnwindSegue(
            kConfirmPhoneNumberScene,
            QVConfirmPhoneNumberRouter::QVConfirmPhoneNumberRouterUnwindToAccountSegueIdentifier,
            kAccountScene);
    // The account scene has to be in main by now, or it gets no segue to the phone screens. The
    // segue is modal and so leads to the navigation scene, which brings its own stack for the
    // confirm page.
    if (main.scene(kAccountScene)) {
        main.addSegue(kAccountScene, kShowAttachPhoneNumberSegueIdentifier,
                      kAttachPhoneNumberNavigationScene, StoryboardSegueKind::Modal);
    }
}

// Only the password and name pages are the target of a segue here. The later wizard steps have
// none, so they must be instantiated by identifier, as the Google wizard does. Each step carries
// its own unwind under the shared close identifier, so a new step needs both a scene and that
// unwind. The unwinds name kLandingScene, which belongs to "Main" and is not a scene of this
// definition.
platform::StoryboardDefinition QVOnboardingStoryboards::loginStoryboard() {
    using platform::StoryboardSegueKind;
    platform::StoryboardDefinition login(kLoginStoryboardName);
    login
        .addScene(kLoginScene,
                  [](platform::Storyboard& storyboard) {
                      // The container is built in code, but its root page is instantiated through
                      // the storyboard, so the e-mail page has one factory whichever way it is
                      // opened.
                      auto container = std::make_shared<QVLoginNavigationController>();
                      container->setViewControllers(
                          {storyboard.instantiateViewControllerWithIdentifier(kLoginEmailScene)},
                          false);
                      return std::static_pointer_cast<platform::ViewController>(container);
                  })
        .addScene(kLoginEmailScene, onboardingScene<QVLoginEmailViewController>())
        .addScene(kLoginPasswordScene, onboardingScene<QVLoginPasswordViewController>())
        .addScene(kSignUpNameScene, onboardingScene<QVSignUpViewController>())
        .addScene(kSignUpSeniorityScene, onboardingScene<QVInvestorLevelViewController>())
        .addScene(kSignUpTitleScene, onboardingScene<QVAboutBusinessViewController>())
        .addScene(kSignUpInvestorTypeScene, onboardingScene<QVInvestorTypeViewController>())
        .addScene(kSignUpPictureScene, onboardingScene<QVProfileImageViewController>())
        .addScene(kSignUpTagsScene, onboardingScene<QVManageInterestsViewController>())
        .addScene(kSignUpEducationScene, onboardingScene<QVAboutStudentViewController>())
        .setInitialScene(kLoginScene)
        .addSegue(kLoginEmailScene,
                  QVLoginEmailRouter::QVLoginEmailRouterShowPasswordSegueIdentifier,
                  kLoginPasswordScene, StoryboardSegueKind::Push)
        .addSegue(kLoginEmailScene, QVLoginEmailRouter::QVLoginEmailRouterOpenSignUpSegueIdentifier,
                  kSignUpNameScene, StoryboardSegueKind::Push)
        .addUnwindSegue(kSignUpNameScene,
                        QVSignUpBaseRouter::QVSignUpBaseRouterCloseSegueIdentifier, kLandingScene)
        .addUnwindSegue(kSignUpSeniorityScene,
                        QVSignUpBaseRouter::QVSignUpBaseRouterCloseSegueIdentifier, kLandingScene)
        .addUnwindSegue(kSignUpTitleScene,
                        QVSignUpBaseRouter::QVSignUpBaseRouterCloseSegueIdentifier, kLandingScene)
        .addUnwindSegue(kSignUpInvestorTypeScene,
                        QVSignUpBaseRouter::QVSignUpBaseRouterCloseSegueIdentifier, kLandingScene)
        .addUnwindSegue(kSignUpPictureScene,
                        QVSignUpBaseRouter::QVSignUpBaseRouterCloseSegueIdentifier, kLandingScene)
        .addUnwindSegue(kSignUpEducationScene,
                        QVSignUpBaseRouter::QVSignUpBaseRouterCloseSegueIdentifier, kLandingScene)
        .addUnwindSegue(kSignUpTagsScene,
                        QVSignUpBaseRouter::QVSignUpBaseRouterCloseSegueIdentifier, kLandingScene)
        .addUnwindSegue(kLoginEmailScene,
                        QVLoginEmailRouter::QVLoginEmailRouterCloseSegueIdentifier, kLandingScene)
        .addUnwindSegue(kLoginPasswordScene,
                        QVLoginPasswordRouter::QVLoginPasswordRouterCloseSegueIdentifier,
                        kLandingScene);
    return login;
}

std::vector<platform::AssemblyClass> QVOnboardingStoryboards::screenAssemblies() {
    // QVSettingsStoryboards also builds a QVManageInterestsViewController, yet its own list leaves
    // QVManageInterestsAssembly out, so removing that entry here affects the settings screens as
    // well.
    return {platform::AssemblyClass::of<QVImagePickerAssembly>(),
            platform::AssemblyClass::of<QVProfileImageAssembly>(),
            platform::AssemblyClass::of<QVAboutStudentAssembly>(),
            platform::AssemblyClass::of<QVManageInterestsAssembly>(),
            platform::AssemblyClass::of<QVManageInterestsSubmoduleFactory>()};
}
