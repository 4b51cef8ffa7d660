#include "Classes/Presentation/Storyboards/QVOnboardingStoryboards.h"

#include "Classes/Presentation/Modules/Landing/Router/QVLandingRouter.h"
#include "Classes/Presentation/Modules/Landing/View/QVLandingViewController.h"
#include "Classes/Presentation/Segues/QVNotAnimatedPushSegue.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardDefinition.h"

void QVOnboardingStoryboards::addMainScenes(platform::StoryboardDefinition& main) {
    using platform::StoryboardSegueKind;
    auto loginStoryboardInitial = [](platform::Storyboard& storyboard) {
        return platform::Storyboard::storyboardWithName(kLoginStoryboardName,
                                                        storyboard.container())
            ->instantiateInitialViewController();
    };
    main.addScene(kLandingScene,
                  [](platform::Storyboard&) {
                      return std::static_pointer_cast<platform::ViewController>(
                          std::make_shared<QVLandingViewController>());
                  })
        .addScene(kLoginScene, loginStoryboardInitial)
        .addSegue(kLandingScene, QVLandingRouter::QVLandingRouterShowEmailLoginSegueIdentifier,
                  kLoginScene, StoryboardSegueKind::Modal);
    if (main.scene(kTabBarScene)) {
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
}
