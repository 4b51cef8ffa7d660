#include "Classes/Presentation/Storyboards/QVApplicationStoryboards.h"

#include "Classes/BusinessLogic/Services/Validators/QVValidatorsAssembly.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVNavigationController.h"
#include "Classes/Presentation/Modules/AboutBusiness/Assembly/QVAboutBusinessAssembly.h"
#include "Classes/Presentation/Modules/Analytics/QVAnalyticsAssembly.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/Assembly/QVAttachPhoneNumberAssembly.h"
#include "Classes/Presentation/Modules/Base/QVBaseRouter.h"
#include "Classes/Presentation/Modules/BookmarksMain/Assembly/QVBookmarksMainAssembly.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/QVBookmarksMainViewController.h"
#include "Classes/Presentation/Modules/ChatsContacts/Assembly/QVChatsContactsAssembly.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/QVChatsContactsViewController.h"
#include "Classes/Presentation/Modules/ConfirmPhoneNumber/Assembly/QVConfirmPhoneNumberAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Assembly/QVFeedMainAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Assembly/QVFeedMainModuleAssemblies.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Router/QVFeedMainRouter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewController.h"
#include "Classes/Presentation/Modules/InvestorLevel/Assembly/QVInvestorLevelAssembly.h"
#include "Classes/Presentation/Modules/InvestorType/Assembly/QVInvestorTypeAssembly.h"
#include "Classes/Presentation/Modules/Landing/Assembly/QVLandingAssembly.h"
#include "Classes/Presentation/Modules/LoginEmail/Assembly/QVLoginEmailAssembly.h"
#include "Classes/Presentation/Modules/LoginPassword/Assembly/QVLoginPasswordAssembly.h"
#include "Classes/Presentation/Modules/MainNavigation/Assembly/QVMainNavigationAssembly.h"
#include "Classes/Presentation/Modules/MainNavigation/View/QVMainNavigationViewController.h"
#include "Classes/Presentation/Modules/Notifications/Assembly/QVNotificationsAssembly.h"
#include "Classes/Presentation/Modules/Notifications/View/QVNotificationsViewController.h"
#include "Classes/Presentation/Modules/Report/Assembly/QVReportAssembly.h"
#include "Classes/Presentation/Modules/Report/View/QVReportViewController.h"
#include "Classes/Presentation/Modules/SearchDetails/Assembly/QVSearchDetailsAssembly.h"
#include "Classes/Presentation/Modules/SearchDetails/View/QVSearchDetailsViewController.h"
#include "Classes/Presentation/Modules/SearchMain/Assembly/QVSearchMainAssembly.h"
#include "Classes/Presentation/Modules/SearchMain/Router/QVSearchMainRouter.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchAutocomplete/Assembly/QVSearchAutocompleteAssembly.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/Assembly/QVSearchLastSearchesAssembly.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchOther/Assembly/QVSearchOtherAssembly.h"
#include "Classes/Presentation/Modules/SearchMain/View/QVSearchMainViewController.h"
#include "Classes/Presentation/Modules/SignUp/Assembly/QVSignUpAssembly.h"
#include "Classes/Presentation/Modules/SyndicateQuestionnaire/Assembly/QVSyndicateQuestionnaireAssembly.h"
#include "Classes/Presentation/Modules/SyndicateQuestionnaire/View/QVSyndicateQuestionnaireViewController.h"
#include "Classes/Presentation/Modules/TabBar/Assembly/QVTabBarAssembly.h"
#include "Classes/Presentation/Modules/TabBar/View/QVTabBarViewController.h"
#include "Classes/Presentation/Modules/WebViewContent/Assembly/QVWebViewContentAssembly.h"
#include "Classes/Presentation/Modules/WebViewContent/View/QVWebViewContentViewController.h"
#include "Classes/Presentation/Routes/QVSyndicateQuestionnaireModuleFactory.h"
#include "Classes/Presentation/Storyboards/QVChatsStoryboards.h"
#include "Classes/Presentation/Storyboards/QVContentPagesStoryboards.h"
#include "Classes/Presentation/Storyboards/QVOnboardingStoryboards.h"
#include "Classes/Presentation/Storyboards/QVSettingsStoryboards.h"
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
        .addScene(kReportScene, applicationScene<QVReportViewController>())
        .addScene(kWebViewContentScene, applicationScene<QVWebViewContentViewController>())
        .addScene(kChatsContactsScene, applicationScene<QVChatsContactsViewController>())
        .addScene(kChatsContactsModalScene, [](platform::Storyboard& storyboard) {
            return std::static_pointer_cast<platform::ViewController>(
                platform::NavigationController::createWithRootViewController<
                    QVNavigationController>(
                    storyboard.instantiateViewControllerWithIdentifier(kChatsContactsScene)));
        });
    for (const char* scene : {kFeedMainScene, QVOnboardingStoryboards::kTabBarScene})
        main.addSegue(scene, QVBaseRouter::kShowChatsSegueIdentifier, kChatsContactsModalScene,
                      platform::StoryboardSegueKind::Modal);
    for (const char* scene : {kFeedMainScene, kBookmarksMainScene, kNotificationsScene})
        main.addSegue(scene, QVBaseRouter::kShowReportSegueIdentifier, kReportScene,
                      platform::StoryboardSegueKind::Push);
    addSearchScenes(main);
    QVChatsStoryboards::addMainScenes(main);
    QVSettingsStoryboards::addMainScenes(main);
    QVOnboardingStoryboards::addMainScenes(main);
    QVContentPagesStoryboards::addMainScenes(
        main, {kFeedMainScene, kBookmarksMainScene, kNotificationsScene, kSearchMainScene,
               kSearchDetailsScene, QVOnboardingStoryboards::kAccountScene, kChatsContactsScene});
    // A page's chat button shares its item in the chat the member picks.
    for (const auto& page : QVContentPagesStoryboards::pageScenes())
        if (page != QVContentPagesStoryboards::kPagingPlaceholderScene)
            main.addSegue(page, QVBaseRouter::kShowChatsSegueIdentifier, kChatsContactsModalScene,
                          platform::StoryboardSegueKind::Modal);
    main.addSegue(QVContentPagesStoryboards::kFirmContentScene,
                  QVBaseRouter::kShowReportSegueIdentifier, kReportScene,
                  platform::StoryboardSegueKind::Push);
    main.addSegue(QVContentPagesStoryboards::kFirmContentScene,
                  QVBaseRouter::kShowManageInterestsSegueIdentifier,
                  QVSettingsStoryboards::kManageInterestsScene,
                  platform::StoryboardSegueKind::Push);
    main.addSegue(QVContentPagesStoryboards::kFirmContentScene,
                  QVBaseRouter::kShowPreferencesSegueIdentifier,
                  QVSettingsStoryboards::kPreferencesScene, platform::StoryboardSegueKind::Push);
    auto& registry = platform::StoryboardRegistry::shared();
    registry.registerStoryboard(std::move(main));
    registry.registerStoryboard(QVOnboardingStoryboards::loginStoryboard());
    auto pages = QVContentPagesStoryboards::contentPagesStoryboard();
    // The firm page offers the member's interests and preferences wherever it opens.
    QVSettingsStoryboards::addInterestsScene(pages, QVContentPagesStoryboards::kFirmContentScene);
    QVSettingsStoryboards::addPreferencesScene(pages, QVContentPagesStoryboards::kFirmContentScene);
    registry.registerStoryboard(std::move(pages));
    platform::StoryboardDefinition questionnaire(
        QVSyndicateQuestionnaireModuleFactory::kStoryboardName);
    questionnaire
        .addScene(kSyndicateQuestionnaireScene,
                  applicationScene<QVSyndicateQuestionnaireViewController>())
        .setInitialScene(kSyndicateQuestionnaireScene);
    registry.registerStoryboard(std::move(questionnaire));
    auto chats = QVChatsStoryboards::chatsStoryboard();
    QVSettingsStoryboards::addInterestsScene(chats, QVContentPagesStoryboards::kFirmContentScene);
    QVSettingsStoryboards::addPreferencesScene(chats, QVContentPagesStoryboards::kFirmContentScene);
    registry.registerStoryboard(std::move(chats));
}

void QVApplicationStoryboards::addSearchScenes(platform::StoryboardDefinition& main) {
    using platform::StoryboardSegueKind;
    main.addScene(kSearchMainScene, applicationScene<QVSearchMainViewController>())
        .addScene(kSearchDetailsScene, applicationScene<QVSearchDetailsViewController>())
        .addSegue(kFeedMainScene, QVFeedMainRouter::kShowSearchSegueIdentifier, kSearchMainScene,
                  StoryboardSegueKind::Push)
        .addSegue(kSearchMainScene,
                  QVSearchMainRouter::QVSearchMainShowAllSearchesContentSegueIdentifier,
                  kSearchDetailsScene, StoryboardSegueKind::Push)
        .addUnwindSegue(kSearchMainScene,
                        QVSearchMainRouter::QVSearchMainRouterCloseSearchSegueIdentifier,
                        kFeedMainScene);
    for (const char* scene : {kSearchMainScene, kSearchDetailsScene})
        main.addSegue(scene, QVBaseRouter::kShowReportSegueIdentifier, kReportScene,
                      StoryboardSegueKind::Push);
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
                           platform::AssemblyClass::of<QVAboutBusinessAssembly>(),
                           platform::AssemblyClass::of<QVInvestorTypeAssembly>(),
                           platform::AssemblyClass::of<QVTabBarAssembly>(),
                           platform::AssemblyClass::of<QVBookmarksMainAssembly>(),
                           platform::AssemblyClass::of<QVNotificationsAssembly>(),
                           platform::AssemblyClass::of<QVChatsContactsAssembly>(),
                           platform::AssemblyClass::of<QVAttachPhoneNumberAssembly>(),
                           platform::AssemblyClass::of<QVConfirmPhoneNumberAssembly>(),
                           platform::AssemblyClass::of<QVReportAssembly>(),
                           platform::AssemblyClass::of<QVSyndicateQuestionnaireAssembly>(),
                           platform::AssemblyClass::of<QVSearchMainAssembly>(),
                           platform::AssemblyClass::of<QVSearchLastSearchesAssembly>(),
                           platform::AssemblyClass::of<QVSearchAutocompleteAssembly>(),
                           platform::AssemblyClass::of<QVSearchOtherAssembly>(),
                           platform::AssemblyClass::of<QVSearchDetailsAssembly>(),
                           platform::AssemblyClass::of<QVWebViewContentAssembly>()};
    const auto feed = QVFeedMainModuleAssemblies::all();
    assemblies.insert(assemblies.end(), feed.begin(), feed.end());
    const auto pages = QVContentPagesStoryboards::screenAssemblies();
    assemblies.insert(assemblies.end(), pages.begin(), pages.end());
    const auto chats = QVChatsStoryboards::screenAssemblies();
    assemblies.insert(assemblies.end(), chats.begin(), chats.end());
    const auto settings = QVSettingsStoryboards::screenAssemblies();
    assemblies.insert(assemblies.end(), settings.begin(), settings.end());
    const auto onboarding = QVOnboardingStoryboards::screenAssemblies();
    assemblies.insert(assemblies.end(), onboarding.begin(), onboarding.end());
    return assemblies;
}
