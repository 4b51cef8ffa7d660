#include "Classes/Presentation/Storyboards/QVApplicationStoryboards.h"

#include "Classes/BusinessLogic/Services/Validators/QVValidatorsAssembly.h"
#include "Classes/Presentation/Modules/Analytics/QVAnalyticsAssembly.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/Assembly/QVAttachPhoneNumberAssembly.h"
#include "Classes/Presentation/Modules/Base/QVBaseRouter.h"
#include "Classes/Presentation/Modules/ConfirmPhoneNumber/Assembly/QVConfirmPhoneNumberAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Assembly/QVFeedMainAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Assembly/QVFeedMainModuleAssemblies.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewController.h"
#include "Classes/Presentation/Modules/InvestorLevel/Assembly/QVInvestorLevelAssembly.h"
#include "Classes/Presentation/Modules/Landing/Assembly/QVLandingAssembly.h"
#include "Classes/Presentation/Modules/LoginEmail/Assembly/QVLoginEmailAssembly.h"
#include "Classes/Presentation/Modules/LoginPassword/Assembly/QVLoginPasswordAssembly.h"
#include "Classes/Presentation/Modules/MainNavigation/Assembly/QVMainNavigationAssembly.h"
#include "Classes/Presentation/Modules/MainNavigation/View/QVMainNavigationViewController.h"
#include "Classes/Presentation/Modules/Report/Assembly/QVReportAssembly.h"
#include "Classes/Presentation/Modules/Report/View/QVReportViewController.h"
#include "Classes/Presentation/Modules/SignUp/Assembly/QVSignUpAssembly.h"
#include "Classes/Presentation/Modules/TabBar/Assembly/QVTabBarAssembly.h"
#include "Classes/Presentation/Modules/TabBar/View/QVTabBarViewController.h"
#include "Classes/Presentation/Storyboards/QVOnboardingStoryboards.h"
#include "Classes/QVApplicationContainer.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardDefinition.h"
#include "Platform/Navigation/StoryboardRegistry.h"

void QVApplicationStoryboards::registerStoryboards() {
    platform::StoryboardDefinition main(QVApplicationContainer::kMainStoryboardName);
    main.addScene(kMainNavigationScene,
                  [](platform::Storyboard& storyboard) {
                      auto landing = storyboard.instantiateViewControllerWithIdentifier(
                          QVOnboardingStoryboards::kLandingScene);
                      return std::static_pointer_cast<platform::ViewController>(
                          platform::NavigationController::createWithRootViewController<
                              QVMainNavigationViewController>(landing));
                  })
        .setInitialScene(kMainNavigationScene)
        .addScene(QVOnboardingStoryboards::kTabBarScene,
                  [](platform::Storyboard& storyboard) {
                      return std::static_pointer_cast<platform::ViewController>(
                          QVTabBarViewController::instantiateWithTabsOfStoryboard(storyboard));
                  })
        .addScene(kFeedMainScene,
                  [](platform::Storyboard&) {
                      return std::static_pointer_cast<platform::ViewController>(
                          std::make_shared<QVFeedMainViewController>());
                  })
        .addScene(kReportScene,
                  [](platform::Storyboard&) {
                      return std::static_pointer_cast<platform::ViewController>(
                          std::make_shared<QVReportViewController>());
                  })
        .addSegue(kFeedMainScene, QVBaseRouter::kShowReportSegueIdentifier, kReportScene,
                  platform::StoryboardSegueKind::Push);
    QVOnboardingStoryboards::addMainScenes(main);
    auto& registry = platform::StoryboardRegistry::shared();
    registry.registerStoryboard(std::move(main));
    registry.registerStoryboard(QVOnboardingStoryboards::loginStoryboard());
}

std::vector<platform::AssemblyClass> QVApplicationStoryboards::screenAssemblies() {
    std::vector assemblies{platform::AssemblyClass::of<QVValidatorsAssembly>(),
                           platform::AssemblyClass::of<QVAnalyticsAssembly>(),
                           platform::AssemblyClass::of<QVMainNavigationAssembly>(),
                           platform::AssemblyClass::of<QVLandingAssembly>(),
                           platform::AssemblyClass::of<QVLoginEmailAssembly>(),
                           platform::AssemblyClass::of<QVLoginPasswordAssembly>(),
                           platform::AssemblyClass::of<QVSignUpAssembly>(),
                           platform::AssemblyClass::of<QVInvestorLevelAssembly>(),
                           platform::AssemblyClass::of<QVTabBarAssembly>(),
                           platform::AssemblyClass::of<QVAttachPhoneNumberAssembly>(),
                           platform::AssemblyClass::of<QVConfirmPhoneNumberAssembly>(),
                           platform::AssemblyClass::of<QVReportAssembly>()};
    const auto feed = QVFeedMainModuleAssemblies::all();
    assemblies.insert(assemblies.end(), feed.begin(), feed.end());
    return assemblies;
}
