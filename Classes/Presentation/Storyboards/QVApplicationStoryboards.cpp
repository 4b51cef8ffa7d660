#include "Classes/Presentation/Storyboards/QVApplicationStoryboards.h"

#include "Classes/BusinessLogic/Services/Validators/QVValidatorsAssembly.h"
#include "Classes/Presentation/Modules/Analytics/QVAnalyticsAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Assembly/QVFeedMainAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Assembly/QVFeedMainSubmodulesFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/Assembly/QVFeedEventsAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/Assembly/QVFeedNewsBigAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/Assembly/QVFeedNewsSimpleAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Assembly/QVFeedNotificationsAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Assembly/QVFeedNotificationsBaseTableViewCellItemAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/Assembly/QVFeedNotificationsSubmoduleAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/Assembly/QVFeedRankingsAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/Assembly/QVFeedSyndicateBannerAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Assembly/QVFeedSyndicateCarouselAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Assembly/QVFeedSyndicateCarouselBaseTableViewCellItemAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/Assembly/QVFeedSyndicateCarouselCollectionAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewController.h"
#include "Classes/Presentation/Modules/Landing/Assembly/QVLandingAssembly.h"
#include "Classes/Presentation/Modules/LoginEmail/Assembly/QVLoginEmailAssembly.h"
#include "Classes/Presentation/Modules/LoginPassword/Assembly/QVLoginPasswordAssembly.h"
#include "Classes/Presentation/Modules/MainNavigation/Assembly/QVMainNavigationAssembly.h"
#include "Classes/Presentation/Modules/MainNavigation/View/QVMainNavigationViewController.h"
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
        .addScene(kFeedMainScene, [](platform::Storyboard&) {
            return std::static_pointer_cast<platform::ViewController>(
                std::make_shared<QVFeedMainViewController>());
        });
    QVOnboardingStoryboards::addMainScenes(main);
    auto& registry = platform::StoryboardRegistry::shared();
    registry.registerStoryboard(std::move(main));
    registry.registerStoryboard(QVOnboardingStoryboards::loginStoryboard());
}

std::vector<platform::AssemblyClass> QVApplicationStoryboards::screenAssemblies() {
    return {platform::AssemblyClass::of<QVValidatorsAssembly>(),
            platform::AssemblyClass::of<QVAnalyticsAssembly>(),
            platform::AssemblyClass::of<QVMainNavigationAssembly>(),
            platform::AssemblyClass::of<QVLandingAssembly>(),
            platform::AssemblyClass::of<QVLoginEmailAssembly>(),
            platform::AssemblyClass::of<QVLoginPasswordAssembly>(),
            platform::AssemblyClass::of<QVTabBarAssembly>(),
            platform::AssemblyClass::of<QVFeedNewsSimpleAssembly>(),
            platform::AssemblyClass::of<QVFeedNewsBigAssembly>(),
            platform::AssemblyClass::of<QVFeedEventsAssembly>(),
            platform::AssemblyClass::of<QVFeedRankingsAssembly>(),
            platform::AssemblyClass::of<QVFeedSyndicateBannerAssembly>(),
            platform::AssemblyClass::of<QVFeedSyndicateCarouselAssembly>(),
            platform::AssemblyClass::of<QVFeedSyndicateCarouselCollectionAssembly>(),
            platform::AssemblyClass::of<QVFeedSyndicateCarouselBaseTableViewCellItemAssembly>(),
            platform::AssemblyClass::of<QVFeedNotificationsAssembly>(),
            platform::AssemblyClass::of<QVFeedNotificationsSubmoduleAssembly>(),
            platform::AssemblyClass::of<QVFeedNotificationsBaseTableViewCellItemAssembly>(),
            platform::AssemblyClass::of<QVFeedMainSubmodulesFactory>(),
            platform::AssemblyClass::of<QVFeedMainAssembly>()};
}
