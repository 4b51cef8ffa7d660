/*
 * Declares the container assembly for the home feed screen. The shared pointers at the top take in
 * what the graph needs from outside, the methods below hand out its parts, and declare() is the
 * override through which the base class learns of them. Forward declarations are enough for shared
 * pointers to these types, so a source file that uses a part must include that part's own header.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>
#include <vector>

class QVAnalytics;
class QVDataValidators;
class QVFeedMainDataDisplayManager;
class QVFeedMainInteractor;
class QVFeedMainPresenter;
class QVFeedMainRouter;
class QVFeedMainSubmodulesFactory;
class QVFeedMainViewController;
class QVFeedNotificationsAssembly;
class QVFeedNotificationsPaging;
class QVFeedNotificationsState;
class QVFeedState;
class QVFeedStreamState;
class QVFeedSubmoduleInput;
class QVLinkServiceImplementation;
class QVServices;

// Builds the home feed module: resolving its view builds the whole graph once, with the view and
// the presenter shared by every reference within it for as long as the tab holds the view.
class QVFeedMainAssembly final : public QVScreenAssembly {
public:
    using SubmoduleInputs = std::vector<std::shared_ptr<QVFeedSubmoduleInput>>;

    // These collaborators start out null, since this header gives them no value of its own.
    std::shared_ptr<QVFeedMainSubmodulesFactory> submodulesFactory;
    std::shared_ptr<QVFeedNotificationsAssembly> feedNotificationsAssembly;
    std::shared_ptr<QVServices> services;
    std::shared_ptr<QVDataValidators> validators;
    std::shared_ptr<QVAnalytics> analytics;

    std::shared_ptr<QVFeedMainViewController> viewFeedMainModule();
    std::shared_ptr<QVFeedMainInteractor> interactorFeedMainModule();
    std::shared_ptr<QVFeedMainPresenter> presenterFeedMainModule();
    std::shared_ptr<QVFeedMainRouter> routerFeedMainModule();
    std::shared_ptr<QVFeedMainDataDisplayManager> dataDisplayManagerFeedMainModule();
    std::shared_ptr<QVFeedState> feedState();
    // Handed out as a pointer to the list, so holders of the same pointer see the inputs that one
    // of them adds or removes.
    std::shared_ptr<SubmoduleInputs> submoduleInputs();
    std::shared_ptr<QVFeedStreamState> feedStreamState();
    std::shared_ptr<QVFeedNotificationsState> feedNotificationsState();
    std::shared_ptr<QVFeedNotificationsPaging> notificationsPaging();
    std::shared_ptr<QVLinkServiceImplementation> feedLinkService();

protected:
    void declare() override;
};
