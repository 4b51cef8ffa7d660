/*
 * Declares the view controller of the news page. The presenter's commands come in through
 * QVFeedNewsContentViewInput, while the two-page view and the web view container report back
 * through the two delegate interfaces. The subviews are held by shared pointers that start out
 * null and are exposed through read-only accessors. The browser container is left unmade until
 * something asks for it, so code that merely wants to know whether it exists has to use the
 * separate query. The page supplies its own title view, placeholder and loading overlay.
 */
#pragma once

#include "Classes/Presentation/CommonViews/TwoPageView/QVTwoPageViewDelegate.h"
#include "Classes/Presentation/CommonViews/WebViewContainer/QVWebViewContainerDelegate.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBaseViewController.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPageViewController.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/QVFeedNewsContentViewInput.h"

#include <memory>

// Forward declarations are enough here because the header only holds pointers and references to
// these types; code that creates or calls into the views must include their own headers.
class QVFeedImageView;
class QVFeedNewsContentDataDisplayManager;
class QVFeedNewsContentTitleView;
class QVFeedNewsContentViewOutput;
class QVNewsContentPlaceholderView;
class QVTwoPageView;
class QVWebViewContainerView;
namespace platform {
class Button;
class TableView;
} // namespace platform

// The news page: the preview list with the header picture above, and one swipe below the article
// in the in-app browser. Main thread only.
class QVFeedNewsContentViewController final
    : public QVFeedContentPageViewController<QVFeedContentBaseViewController>,
      public virtual QVFeedNewsContentViewInput,
      public QVTwoPageViewDelegate,
      public QVWebViewContainerDelegate {
public:
    // The placeholder view starts its picture at 64 as well, but as a literal of its own, so
    // changing this constant does not move the picture there.
    static constexpr double kTwoPageViewTop = 64;
    static constexpr double kPreviewDissolveDuration = 0.25;

    // Public, so that it can be set from outside; it is null until then.
    std::shared_ptr<QVFeedNewsContentDataDisplayManager> dataDisplayManager;

    // The accessors return references to the member pointers, so a caller gets null until the
    // member is set, and must copy the pointer to keep a view beyond this controller's life.
    const std::shared_ptr<QVFeedNewsContentTitleView>& titleView() const { return titleView_; }
    const std::shared_ptr<QVTwoPageView>& twoPageView() const { return twoPageView_; }
    const std::shared_ptr<platform::TableView>& tableView() const { return tableView_; }
    const std::shared_ptr<QVFeedImageView>& headerView() const { return headerView_; }
    const std::shared_ptr<platform::Button>& playButton() const { return playButton_; }
    // Made on first use.
    const std::shared_ptr<QVWebViewContainerView>& webViewContainer();
    // Tests the pointer without making anything. Calling webViewContainer() for the same check
    // would create the browser container as a side effect.
    bool hasWebViewContainer() const { return webViewContainer_ != nullptr; }
    const std::shared_ptr<QVNewsContentPlaceholderView>& loadingOverlayView();

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewWillAppearInitially() override;
    std::string screenName() override { return "News"; }
    void prepareForReuse() override;
    std::shared_ptr<platform::View> placeholderView() override;

    // Page.
    std::shared_ptr<platform::View> navigationTitleView() override;
    // The page gives no plain text title; it overrides navigationTitleView() and supplies a view
    // instead.
    std::optional<std::string> navigationTitle() override { return std::nullopt; }
    void showContentPageLoader() override;
    void hideContentPageLoader() override;

    // View input.
    void setupInitialState() override {}
    void setPlaceholderTitle(const std::string& title) override;
    void setPlaceholderImageURL(const platform::OptionalURL& url) override;
    void displaySectionItems(const SectionItems& sectionItems) override;
    void showLoader() override;
    void hideLoader() override;
    void setTopTitle(const std::string& title) override;
    void setBottomTitle(const std::string& title) override;
    void showTopTitleAnimated(bool animated) override;
    void showBottomTitleAnimated(bool animated) override;
    void showPreviewWithImageURL(const platform::OptionalURL& url) override;
    void showPlayButton() override;
    void showChatButton() override;
    void reloadWebViewWithURL(const platform::OptionalURL& url) override;
    void showWebViewAnimated(bool animated) override;
    bool isShowingWebView() const override;
    // The qualified name runs the base controller's version. An unqualified call would dispatch
    // back to this override and recurse without end.
    void showYoutubeVideoPlayerWithURL(const platform::URL& url) override {
        QVFeedContentBaseViewController::showYoutubeVideoPlayerWithURL(url);
    }

    // Two-page view.
    void twoPageViewTopViewWillAppear(QVTwoPageView& twoPageView) override;
    void twoPageViewTopViewDidAppear(QVTwoPageView& twoPageView) override;
    void twoPageViewBottomViewWillAppear(QVTwoPageView& twoPageView) override;
    void twoPageViewBottomViewDidAppear(QVTwoPageView& twoPageView) override;

    // Web view container.
    std::optional<bool>
    webViewShouldHandleRequestWithNavigationType(const platform::WebViewRequest& request,
                                                 platform::WebViewNavigationType type) override;
    // The spelling belongs to the delegate interface, and an override has to repeat it exactly or
    // it will not compile.
    void webViewContainerWillShowTollbarView(QVWebViewContainerView& view) override;
    void webViewContainerWillHideTollbarView(QVWebViewContainerView& view) override;
    void webViewContainerDidFinishLoadingSource(QVWebViewContainerView& view) override;
    void webViewContainerDidFailLoadingSourceWithError(QVWebViewContainerView& view,
                                                       const QVError& error) override;

    void playButtonPressed(const std::shared_ptr<platform::Control>& sender);

private:
    // Returned by value, so the caller's copy keeps the output alive for the length of the call.
    std::shared_ptr<QVFeedNewsContentViewOutput> newsOutput() const;
    void setHeaderImageURL(const platform::OptionalURL& url);
    void setScrollsToTop(bool table);

    std::shared_ptr<QVFeedNewsContentTitleView> titleView_;
    std::shared_ptr<QVTwoPageView> twoPageView_;
    std::shared_ptr<platform::TableView> tableView_;
    std::shared_ptr<QVFeedImageView> headerView_;
    std::shared_ptr<platform::Button> playButton_;
    // Stays null until the first webViewContainer() call; hasWebViewContainer() reads this
    // pointer.
    std::shared_ptr<QVWebViewContainerView> webViewContainer_;
    std::shared_ptr<platform::View> webViewPlaceholderView_;
    std::shared_ptr<QVNewsContentPlaceholderView> placeholderView_;
    // Kept apart from placeholderView_ although both have the same type; callers reach it through
    // loadingOverlayView().
    std::shared_ptr<QVNewsContentPlaceholderView> loadingOverlayView_;
};
