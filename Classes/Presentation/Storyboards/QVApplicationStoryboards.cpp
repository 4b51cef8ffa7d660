#include "Classes/Presentation/Storyboards/QVApplicationStoryboards.h"

#include "Classes/Presentation/Modules/Landing/Assembly/QVLandingAssembly.h"
#include "Classes/Presentation/Modules/MainNavigation/Assembly/QVMainNavigationAssembly.h"
#include "Classes/Presentation/Modules/MainNavigation/View/QVMainNavigationViewController.h"
#include "Classes/Presentation/Modules/TabBar/Assembly/QVTabBarAssembly.h"
#include "Classes/Presentation/Modules/TabBar/View/QVTabBarViewController.h"
#include "Classes/Presentation/Storyboards/QVOnboardingStoryboards.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardDefinition.h"
#include "Platform/Navigation/StoryboardRegistry.h"

void QVApplicationStoryboards::registerStoryboards() {
    platform::StoryboardDefinition main(QVOnboardingStoryboards::kMainStoryboardName);
    main.addScene(kMainNavigationScene,
                  [](platform::Storyboard& storyboard) {
                      auto landing = storyboard.instantiateViewControllerWithIdentifier(
                          QVOnboardingStoryboards::kLandingScene);
                      return std::static_pointer_cast<platform::ViewController>(
                          platform::NavigationController::createWithRootViewController<
                              QVMainNavigationViewController>(landing));
                  })
        .setInitialScene(kMainNavigationScene)
        .addScene(QVOnboardingStoryboards::kTabBarScene, [](platform::Storyboard& storyboard) {
            return std::static_pointer_cast<platform::ViewController>(
                QVTabBarViewController::instantiateWithTabsOfStoryboard(storyboard));
        });
    QVOnboardingStoryboards::addMainScenes(main);
    platform::StoryboardRegistry::shared().registerStoryboard(std::move(main));
}

std::vector<platform::AssemblyClass> QVApplicationStoryboards::screenAssemblies() {
    return {platform::AssemblyClass::of<QVMainNavigationAssembly>(),
            platform::AssemblyClass::of<QVLandingAssembly>(),
            platform::AssemblyClass::of<QVTabBarAssembly>()};
}
