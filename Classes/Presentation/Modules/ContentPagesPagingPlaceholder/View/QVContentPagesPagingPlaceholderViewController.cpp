/*
 * Shows a centred loader and a loading title for the paging page. Loading the view sends
 * view-ready to the presenter, which calls back setupInitialState to create the loader; later
 * layout passes place it.
 */
#include "Classes/Presentation/Modules/ContentPagesPagingPlaceholder/View/QVContentPagesPagingPlaceholderViewController.h"

#include "Classes/Presentation/Modules/ContentPagesPagingPlaceholder/View/QVContentPagesPagingPlaceholderViewOutput.h"
#include "Classes/Presentation/Protocols/QVFeedContentModule.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"

void QVContentPagesPagingPlaceholderViewController::viewDidLoad() {
    QVFeedContentBaseViewController::viewDidLoad();
    // Runs after the base class has loaded. The output is stored under a general type, so without
    // a match no event is sent and the loader is never made from here.
    if (auto events = std::dynamic_pointer_cast<QVContentPagesPagingPlaceholderViewOutput>(output))
        events->didTriggerViewReadyEvent();
}

void QVContentPagesPagingPlaceholderViewController::viewWillAppear(bool animated) {
    QVFeedContentBaseViewController::viewWillAppear(animated);
    // Done at each appearance rather than once at load, so a bar hidden in between comes back.
    // Outside a navigation controller nothing happens.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, false);
}

void QVContentPagesPagingPlaceholderViewController::viewDidLayoutSubviews() {
    QVFeedContentBaseViewController::viewDidLayoutSubviews();
    // A layout pass may come before setupInitialState has made the loader.
    if (!loaderView_) return;
    const auto size = view()->bounds().size;
    // Centres the loader in the view: at 320 by 568 its origin is (320 - 24) / 2 = 148 and (568 -
    // 24) / 2 = 272.
    loaderView_->setFrame({(size.width - kLoaderSize) / 2, (size.height - kLoaderSize) / 2,
                           kLoaderSize, kLoaderSize});
}

void QVContentPagesPagingPlaceholderViewController::setupInitialState() {
    navigationItem()->setTitle(navigationTitle());
    // No frame is set here; the loader gets its size and place in viewDidLayoutSubviews. A second
    // call would add another loader above the first, so this must run once.
    loaderView_ = std::make_shared<KVBLoaderView>();
    view()->addSubview(loaderView_);
    loaderView_->startAnimating();
}

std::shared_ptr<platform::ViewController>
QVContentPagesPagingPlaceholderViewController::viewController() {
    return sharedController();
}

std::optional<std::string> QVContentPagesPagingPlaceholderViewController::navigationTitle() {
    // Asking for the title also sets it on the controller, so this getter has a side effect. The
    // text is localized first and uppercased afterwards.
    setTitle(platform::uppercaseString(QVLocalizedString("Loading")));
    return title();
}

std::shared_ptr<QVFeedContentModule> QVContentPagesPagingPlaceholderViewController::module() {
    // The presenter is both output and module, so the module is found by casting the output; the
    // result is null if there is no output or it is not a page module.
    return std::dynamic_pointer_cast<QVFeedContentModule>(output);
}
