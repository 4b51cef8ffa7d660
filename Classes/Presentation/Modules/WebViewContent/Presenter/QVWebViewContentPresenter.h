#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBasePresenter.h"
#include "Classes/Presentation/Modules/FeedContent/WebViewContent/QVWebViewContentViewOutput.h"
#include "Classes/Presentation/Modules/WebViewContent/Presenter/QVWebViewContentModuleInput.h"

#include <memory>
#include <optional>
#include <string>

class QVWebViewContentViewInput;

// The in-app web page: one configured address, its loader, the connection error with a retry of
// that address, and the export to the system browser. Only web addresses (http and https) are
// loaded or handed on: any other is shown as a connection error. Main thread only.
class QVWebViewContentPresenter final : public QVFeedContentBasePresenter,
                                        public virtual QVWebViewContentModuleInput,
                                        public virtual QVWebViewContentViewOutput {
public:
    std::optional<platform::URL> sourceURL;
    std::string title;

    std::shared_ptr<QVWebViewContentViewInput> pageView() const { return pageView_.lock(); }
    void setPageView(std::weak_ptr<QVWebViewContentViewInput> view) { pageView_ = std::move(view); }

    // Module.
    void configureModuleWithSourceURL(const platform::URL& url) override;
    void configureModuleWithSourceURLTitle(const platform::URL& url,
                                           const std::string& pageTitle) override;

    // View.
    void didTriggerViewReadyEvent() override;
    void didTriggerRetryEvent() override;
    void didRequestOpenInSafari() override;
    void didTriggerInitialViewWillAppearEvent() override {}
    void didFinishLoadWebView() override;
    void didFailLoadWebViewWithError(const QVError& error) override;
    void didReceivePageTitle(const std::string& pageTitle) override;
    void retryButtonPressed() override { didTriggerRetryEvent(); }

    static bool isWebAddress(const platform::URL& url);

private:
    // Loads the configured address, or shows why it cannot.
    void loadSource();

    std::weak_ptr<QVWebViewContentViewInput> pageView_;
};
