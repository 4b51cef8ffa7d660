/*
 * Declares the web page's screen, which stands between the web container, whose delegate it is,
 * and the presenter, which drives it through the view input. User actions and load results go out
 * through the output.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"
#include "Classes/Presentation/CommonViews/WebViewContainer/QVWebViewContainerDelegate.h"
#include "Classes/Presentation/Modules/WebViewContent/View/QVWebViewContentViewInput.h"

#include <memory>

class QVWebViewContainerView;
class QVWebViewContentViewOutput;
namespace platform {
class BarButtonItem;
}

// The in-app web page: the browser below the navigation bar and an export button that offers the
// system browser. Main thread only.
class QVWebViewContentViewController final : public QVBaseViewController,
                                             public QVWebViewContainerDelegate,
                                             public virtual QVWebViewContentViewInput {
public:
    // Labels of the two actions on the export sheet.
    static constexpr const char* kOpenInSafariTitle = "Open in Safari";
    static constexpr const char* kCancelTitle = "Cancel";

    // A strong reference that keeps the presenter alive for as long as the screen. It may be null,
    // and the events are then dropped.
    std::shared_ptr<QVWebViewContentViewOutput> output;

    // Null until viewDidLoad has run, as is the export button.
    const std::shared_ptr<QVWebViewContainerView>& webViewContainer() const {
        return webViewContainer_;
    }
    const std::shared_ptr<platform::BarButtonItem>& exportButton() const { return exportButton_; }

    // Builds the subviews before it reports ready, which leaves setupInitialState nothing to do.
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    // Asks the output to load the configured address again, not the web view to reload its current
    // page.
    void didTriggerRetryButton() override;
    std::string screenName() override { return "WebView"; }
    void exportButtonPressed(const std::shared_ptr<platform::BarButtonItem>& sender);

    // View input.
    void setupInitialState() override {}
    void showTitle(const std::string& title) override;
    // Needs the container, so it must not be called before viewDidLoad; the same holds for the two
    // loader calls.
    void openURL(const platform::URL& url) override;
    void showLoader() override;
    void hideLoader() override;

    // Container.
    void webViewContainerDidFinishLoadingSource(QVWebViewContainerView& view) override;
    void webViewContainerDidFailLoadingSourceWithError(QVWebViewContainerView& view,
                                                       const QVError& error) override;

private:
    std::shared_ptr<QVWebViewContainerView> webViewContainer_;
    std::shared_ptr<platform::BarButtonItem> exportButton_;
};
