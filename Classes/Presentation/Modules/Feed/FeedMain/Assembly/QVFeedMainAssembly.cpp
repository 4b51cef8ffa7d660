/*
 * Wires the main feed screen: view controller, presenter, interactor, router, data display manager
 * and the state they work on. The presenter is the centre: it receives the view, interactor,
 * router and feed state, and the view, interactor and display manager get it back as their output.
 * Shared services, validators, analytics and the notifications submodule come from collaborating
 * assemblies, which must be in place before an injector reaches through them. Injectors act on an
 * object already made, so view and presenter can refer to each other.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Assembly/QVFeedMainAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Assembly/QVFeedNotificationsAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Presenter/QVFeedNotificationsPresenter.h"

#include "Classes/BusinessLogic/Models/Paging/QVFeedNotificationsPaging.h"
#include "Classes/BusinessLogic/Models/States/Feed/QVFeedNotificationsState.h"
#include "Classes/BusinessLogic/Models/States/Feed/QVFeedState.h"
#include "Classes/BusinessLogic/Models/States/Feed/QVFeedStreamState.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/BusinessLogic/Services/LinkService/QVLinkServiceImplementation.h"
#include "Classes/BusinessLogic/Services/Validators/QVDataValidators.h"
#include "Classes/Presentation/Modules/Analytics/Presenter/QVAnalyticsModuleInput.h"
#include "Classes/Presentation/Modules/Analytics/QVAnalytics.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Assembly/QVFeedMainSubmodulesFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Interactor/QVFeedMainInteractor.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Presenter/QVFeedMainPresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Router/QVFeedMainRouter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainDataDisplayManager.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewController.h"

using platform::Scope;

namespace {

// Reaches the feed state through notificationsPaging and feedNotificationsState.
constexpr uint64_t kFeedMainNotificationsLimit = 50;

} // namespace

std::shared_ptr<QVFeedMainViewController> QVFeedMainAssembly::viewFeedMainModule() {
    // View and presenter are the two definitions here with the WeakSingleton scope. Other
    // definitions ask for them by accessor, and all have to get the same instance for the screen
    // to hang together.
    return define<QVFeedMainViewController>(
        "viewFeedMainModule", Scope::WeakSingleton,
        {{"output",
          [this](auto& view) {
              // Output and module input are two interfaces of one presenter: the first takes the
              // view's events, the second is the module's outward side.
              view.output = std::shared_ptr<QVFeedMainViewOutput>(presenterFeedMainModule());
          }},
         {"moduleInput",
          [this](auto& view) {
              view.moduleInput = std::shared_ptr<QVFeedMainModuleInput>(presenterFeedMainModule());
          }},
         {"dataDisplayManager",
          [this](auto& view) { view.dataDisplayManager = dataDisplayManagerFeedMainModule(); }},
         {"analyticsOutput",
          [this](auto& view) { view.analyticsOutput = analytics->analyticsModuleInput(); }}});
}

std::shared_ptr<QVFeedMainInteractor> QVFeedMainAssembly::interactorFeedMainModule() {
    // Apart from its output, the link validator and the link service, what the interactor needs
    // comes from the services assembly.
    return define<QVFeedMainInteractor>(
        "interactorFeedMainModule",
        {{"output",
          [this](auto& interactor) {
              // Has to be the presenter that holds this interactor, or results would reach another
              // screen; the presenter's scope sees to that.
              interactor.output =
                  std::shared_ptr<QVFeedMainInteractorOutput>(presenterFeedMainModule());
          }},
         {"feedStorageService",
          [this](auto& interactor) {
              interactor.feedStorageService = services->feedStorageService();
          }},
         {"feedNotificationsService",
          [this](auto& interactor) {
              // The field and the accessor differ in name: feedNotificationsService is filled from
              // notificationsService().
              interactor.feedNotificationsService = services->notificationsService();
          }},
         {"youtubeVideoLinkValidator",
          [this](auto& interactor) {
              interactor.youtubeVideoLinkValidator = validators->youtubeVideoLinkValidator();
          }},
         {"linkService", [this](auto& interactor) { interactor.linkService = feedLinkService(); }},
         {"notificationsListenerService",
          [this](auto& interactor) {
              interactor.notificationsListenerService = services->notificationsListener();
          }},
         {"bookmarksStorageService",
          [this](auto& interactor) {
              interactor.bookmarksStorageService = services->bookmarksStorageService();
          }},
         {"shareInfoService",
          [this](auto& interactor) { interactor.shareInfoService = services->shareInfoService(); }},
         {"genericStorageService",
          [this](auto& interactor) {
              interactor.genericStorageService = services->genericStorageService();
          }},
         {"sessionStorage",
          [this](auto& interactor) { interactor.sessionStorage = services->sessionStorage(); }},
         {"opinionService",
          [this](auto& interactor) { interactor.opinionService = services->opinionService(); }}});
}

std::shared_ptr<QVFeedMainPresenter> QVFeedMainAssembly::presenterFeedMainModule() {
    // Shares its scope with the view, since the two are asked for from several definitions and
    // must stay one pair.
    return define<QVFeedMainPresenter>(
        "presenterFeedMainModule", Scope::WeakSingleton,
        {{"view",
          [this](auto& presenter) {
              presenter.view = std::shared_ptr<QVFeedMainViewInput>(viewFeedMainModule());
          }},
         {"interactor",
          [this](auto& presenter) { presenter.interactor = interactorFeedMainModule(); }},
         {"router", [this](auto& presenter) { presenter.router = routerFeedMainModule(); }},
         {"submodulesFactory",
          [this](auto& presenter) { presenter.submodulesFactory = submodulesFactory; }},
         {"notificationsModuleInput",
          [this](auto& presenter) {
              // Resolves the presenter of the notifications submodule from its own assembly; the
              // feed presenter holds it as a module input.
              presenter.notificationsModuleInput =
                  feedNotificationsAssembly->presenterFeedNotificationsModule();
          }},
         {"feedState", [this](auto& presenter) { presenter.feedState = feedState(); }},
         {"submoduleInputs",
          [this](auto& presenter) { presenter.submoduleInputs = submoduleInputs(); }},
         {"analyticsOutput", [this](auto& presenter) {
              // Resolved through the same accessor that gives the view its analytics output.
              presenter.analyticsOutput = analytics->analyticsModuleInput();
          }}});
}

std::shared_ptr<QVFeedMainRouter> QVFeedMainAssembly::routerFeedMainModule() {
    return define<QVFeedMainRouter>(
        "routerFeedMainModule",
        {{"transitionHandler", [this](auto& router) {
              // Set through a method, not a field like the other injections. The handler is the
              // screen's view controller, so transitions start from the screen being shown.
              router.setTransitionHandler(
                  std::shared_ptr<QVFeedMainViewController>(viewFeedMainModule()));
          }}});
}

std::shared_ptr<QVFeedMainDataDisplayManager>
QVFeedMainAssembly::dataDisplayManagerFeedMainModule() {
    return define<QVFeedMainDataDisplayManager>(
        "dataDisplayManagerFeedMainModule",
        {{"output", [this](auto& manager) {
              // Goes straight to the presenter, so events from the table do not pass through the
              // view controller.
              manager.output = std::shared_ptr<QVFeedMainViewOutput>(presenterFeedMainModule());
          }}});
}

std::shared_ptr<QVFeedState> QVFeedMainAssembly::feedState() {
    // Groups the stream state and the notifications state, and reaches the presenter as one
    // object.
    return define<QVFeedState>(
        "feedState",
        {{"streamState", [this](auto& state) { state.streamState = feedStreamState(); }},
         {"notificationsState",
          [this](auto& state) { state.notificationsState = feedNotificationsState(); }}});
}

std::shared_ptr<QVFeedMainAssembly::SubmoduleInputs> QVFeedMainAssembly::submoduleInputs() {
    // Has no injections, so it starts in its default state.
    return define<SubmoduleInputs>("submoduleInputs");
}

std::shared_ptr<QVFeedStreamState> QVFeedMainAssembly::feedStreamState() {
    return define<QVFeedStreamState>("feedStreamState");
}

std::shared_ptr<QVFeedNotificationsState> QVFeedMainAssembly::feedNotificationsState() {
    return define<QVFeedNotificationsState>(
        "feedNotificationsState",
        {{"paging", [this](auto& state) {
              // Copies the paging by value, so its limit must be set before this line; later
              // changes to the resolved paging object do not reach the state.
              state.paging = *std::shared_ptr<QVFeedNotificationsPaging>(notificationsPaging());
          }}});
}

std::shared_ptr<QVFeedNotificationsPaging> QVFeedMainAssembly::notificationsPaging() {
    // Sets only the limit; the other paging fields keep their defaults.
    return define<QVFeedNotificationsPaging>(
        "notificationsPaging",
        {{"limit", [](auto& paging) { paging.limit = kFeedMainNotificationsLimit; }}});
}

std::shared_ptr<QVLinkServiceImplementation> QVFeedMainAssembly::feedLinkService() {
    return define<QVLinkServiceImplementation>("feedLinkService");
}

// Names the five collaborators first and then each of the eleven definitions above. A new
// definition, or a new assembly used by an injector, needs its entry here too.
void QVFeedMainAssembly::declare() {
    collaborator(submodulesFactory);
    collaborator(feedNotificationsAssembly);
    collaborator(services);
    collaborator(validators);
    collaborator(analytics);
    accessors(
        &QVFeedMainAssembly::viewFeedMainModule, &QVFeedMainAssembly::interactorFeedMainModule,
        &QVFeedMainAssembly::presenterFeedMainModule, &QVFeedMainAssembly::routerFeedMainModule,
        &QVFeedMainAssembly::dataDisplayManagerFeedMainModule, &QVFeedMainAssembly::feedState,
        &QVFeedMainAssembly::submoduleInputs, &QVFeedMainAssembly::feedStreamState,
        &QVFeedMainAssembly::feedNotificationsState, &QVFeedMainAssembly::notificationsPaging,
        &QVFeedMainAssembly::feedLinkService);
}
