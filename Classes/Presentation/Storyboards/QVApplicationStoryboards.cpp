#include "Classes/Presentation/Storyboards/QVApplicationStoryboards.h"

#include "Classes/BusinessLogic/Services/Validators/QVValidatorsAssembly.h"
#include "Classes/Presentation/Modules/Analytics/QVAnalyticsAssembly.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/Assembly/QVAttachPhoneNumberAssembly.h"
#include "Classes/Presentation/Modules/Base/QVBaseRouter.h"
#include "Classes/Presentation/Modules/BookmarksMain/Assembly/QVBookmarksMainAssembly.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/QVBookmarksMainViewController.h"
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
#include "Classes/Presentation/Modules/Notifications/Assembly/QVNotificationsAssembly.h"
#include "Classes/Presentation/Modules/Notifications/View/QVNotificationsViewController.h"
#include "Classes/Presentation/Modules/Report/Assembly/QVReportAssembly.h"
#include "Classes/Presentation/Modules/Report/View/QVReportViewController.h"
#include "Classes/Presentation/Modules/SignUp/Assembly/QVSignUpAssembly.h"
#include "Classes/Presentation/Modules/SyndicateQuestionnaire/Assembly/QVSyndicateQuestionnaireAssembly.h"
#include "Classes/Presentation/Modules/SyndicateQuestionnaire/View/QVSyndicateQuestionnaireViewController.h"
#include "Classes/Presentation/Modules/TabBar/Assembly/QVTabBarAssembly.h"
#include "Classes/Presentation/Modules/TabBar/View/QVTabBarViewController.h"
#include "Classes/Presentation/Routes/QVSyndicateQuestionnaireModuleFactory.h"
#include "Classes/Presentation/Storyboards/QVContentPagesStoryboards.h"
#include "Classes/Presentation/Storyboards/QVOnboardingStoryboards.h"
#include "Classes/QVApplicationContainer.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardDefinition.h"
#include "Platform/Navigation/StoryboardRegistry.h"

namespace {

template <class Controller> platform::StoryboardDefinition::SceneFactory applicationScene() {
    return [](platform::Storyboard&) {
        return std::static_pointer_cast<platform::ViewController>(std::make_shared<Controller>());
    };
}

} // namespace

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
        .addScene(kFeedMainScene, applicationScene<QVFeedMainViewController>())
        .addScene(kBookmarksMainScene, applicationScene<QVBookmarksMainViewController>())
        .addScene(kNotificationsScene, applicationScene<QVNotificationsViewController>())
        .addScene(kReportScene, applicationScene<QVReportViewController>());
    for (const char* scene : {kFeedMainScene, kBookmarksMainScene, kNotificationsScene})
        main.addSegue(scene, QVBaseRouter::kShowReportSegueIdentifier, kReportScene,
                      platform::StoryboardSegueKind::Push);
    QVOnboardingStoryboards::addMainScenes(main);
    QVContentPagesStoryboards::addMainScenes(
        main, {kFeedMainScene, kBookmarksMainScene, kNotificationsScene});
    main.addSegue(QVContentPagesStoryboards::kFirmContentScene,
                  QVBaseRouter::kShowReportSegueIdentifier, kReportScene,
                  platform::StoryboardSegueKind::Push);
    auto& registry = platform::StoryboardRegistry::shared();
    registry.registerStoryboard(std::move(main));
    registry.registerStoryboard(QVOnboardingStoryboards::loginStoryboard());
    registry.registerStoryboard(QVContentPagesStoryboards::contentPagesStoryboard());
    platform::StoryboardDefinition questionnaire(
        QVSyndicateQuestionnaireModuleFactory::kStoryboardName);
    questionnaire
        .addScene(kSyndicateQuestionnaireScene,
                  applicationScene<QVSyndicateQuestionnaireViewController>())
        .setInitialScene(kSyndicateQuestionnaireScene);
    registry.registerStoryboard(std::move(questionnaire));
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
                           platform::AssemblyClass::of<QVBookmarksMainAssembly>(),
                           platform::AssemblyClass::of<QVNotificationsAssembly>(),
                           platform::AssemblyClass::of<QVAttachPhoneNumberAssembly>(),
                           platform::AssemblyClass::of<QVConfirmPhoneNumberAssembly>(),
                           platform::AssemblyClass::of<QVReportAssembly>(),
                           platform::AssemblyClass::of<QVSyndicateQuestionnaireAssembly>()};
    const auto feed = QVFeedMainModuleAssemblies::all();
    assemblies.insert(assemblies.end(), feed.begin(), feed.end());
    const auto pages = QVContentPagesStoryboards::screenAssemblies();
    assemblies.insert(assemblies.end(), pages.begin(), pages.end());
    return assemblies;
}
