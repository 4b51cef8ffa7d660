/*
 * Hosts the web container under the navigation bar and carries events both ways: the container's
 * results and the user's taps go to the output, and the output answers through showTitle, openURL
 * and the loader calls. The container is created in viewDidLoad, so those container calls are
 * valid only afterwards. The export button opens a sheet in a window of its own, which each of the
 * sheet's actions has to take down again.
 */
#include "Classes/Presentation/Modules/WebViewContent/View/QVWebViewContentViewController.h"

#include "Classes/Presentation/Categories/UIAlertController+Window.h"
#include "Classes/Presentation/CommonViews/WebViewContainer/QVWebViewContainerView.h"
#include "Classes/Presentation/Modules/FeedContent/WebViewContent/QVWebViewContentViewOutput.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/WebView.h"

void QVWebViewContentViewController::viewDidLoad() {
    QVBaseViewController::viewDidLoad();
    // viewDidLayoutSubviews already places the container below the bar; an automatic inset would
    // push the content down a second time.
    setAutomaticallyAdjustsScrollViewInsets(false);
    interactivePopEnabled = true;
    auto self = std::static_pointer_cast<QVWebViewContentViewController>(sharedController());
    webViewContainer_ = QVWebViewContainerView::create();
    webViewContainer_->delegate = std::static_pointer_cast<QVWebViewContainerDelegate>(self);
    view()->addSubview(webViewContainer_);
    exportButton_ = platform::BarButtonItem::createWithImage(
        platform::Image::imageNamed("iconTopExport"), platform::BarButtonItemStyle::Plain, self,
        platform::BarButtonItem::actionOf(self,
                                          &QVWebViewContentViewController::exportButtonPressed));
    navigationItem()->setRightBarButtonItem(exportButton_);
    // This comes last because the output answers at once with showTitle, showLoader and openURL,
    // and the latter two need the container made above.
    if (output) output->didTriggerViewReadyEvent();
}

void QVWebViewContentViewController::viewWillAppear(bool animated) {
    QVBaseViewController::viewWillAppear(animated);
    // The bar belongs to the whole navigation stack, so a previous screen may have left it hidden;
    // it is brought back on each appearance.
    if (auto navigation = navigationController())
        navigation->setNavigationBarHidden(false, animated);
}

void QVWebViewContentViewController::viewDidLayoutSubviews() {
    QVBaseViewController::viewDidLayoutSubviews();
    const auto size = view()->bounds().size;
    const double top = topLayoutGuide().length;
    // A view of 375 by 667 with a top guide of 64 gives the container y = 64 and height 603. A
    // guide longer than the view gives height 0 instead of a negative one.
    webViewContainer_->setFrame({0, top, size.width, std::max(0.0, size.height - top)});
}

void QVWebViewContentViewController::didTriggerRetryButton() {
    if (output) output->didTriggerRetryEvent();
}

void QVWebViewContentViewController::exportButtonPressed(
    const std::shared_ptr<platform::BarButtonItem>&) {
    auto sheet = platform::AlertController::alertControllerWithTitle(
        std::nullopt, std::nullopt, platform::AlertControllerStyle::ActionSheet);
    std::weak_ptr<QVWebViewContentViewController> weak =
        std::static_pointer_cast<QVWebViewContentViewController>(sharedController());
    // The sheet keeps its actions and they keep their handlers, so a strong capture of the sheet
    // would hold it in a circle.
    std::weak_ptr<platform::AlertController> weakSheet = sheet;
    sheet->addAction(platform::AlertAction::actionWithTitle(
        kOpenInSafariTitle, platform::AlertActionStyle::Default, [weak, weakSheet](const auto&) {
            // The page may have been closed while the sheet was up; then nothing is opened, but
            // the sheet's window is still hidden below.
            if (auto self = weak.lock(); self && self->output)
                self->output->didRequestOpenInSafari();
            if (auto shown = weakSheet.lock()) AlertWindow::hide(shown);
        }));
    sheet->addAction(platform::AlertAction::actionWithTitle(
        kCancelTitle, platform::AlertActionStyle::Cancel, [weakSheet](const auto&) {
            // Cancel has to hide the window too, or it would stay over the app after the sheet is
            // gone.
            if (auto shown = weakSheet.lock()) AlertWindow::hide(shown);
        }));
    AlertWindow::show(sheet);
}

void QVWebViewContentViewController::showTitle(const std::string& title) {
    setTitle(title);
}

void QVWebViewContentViewController::openURL(const platform::URL& url) {
    webViewContainer_->openURL(url);
}

void QVWebViewContentViewController::showLoader() {
    webViewContainer_->showLoader();
}

void QVWebViewContentViewController::hideLoader() {
    webViewContainer_->hideLoader();
}

void QVWebViewContentViewController::webViewContainerDidFinishLoadingSource(
    QVWebViewContainerView& container) {
    if (!output) return;
    // The loader is taken away first, then the title is passed on as it is; the presenter ignores
    // an empty one.
    output->didFinishLoadWebView();
    output->didReceivePageTitle(container.webView()->title());
}

void QVWebViewContentViewController::webViewContainerDidFailLoadingSourceWithError(
    QVWebViewContainerView&, const QVError& error) {
    // The container leaves the error display to the output, which hides the loader and comes back
    // with the error and a retry block.
    if (output) output->didFailLoadWebViewWithError(error);
}
