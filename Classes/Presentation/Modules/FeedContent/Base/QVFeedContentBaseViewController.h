#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVContentPageTitleStyle.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVNavigationBarPreferences.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPresenterOutput.h"
#include "Kit/KVBPageViewController/KVBPage.h"

#include <memory>

namespace platform {
class BarButtonItem;
class Button;
class Control;
class NavigationItem;
class ScrollView;
} // namespace platform

class QVFeedContentPresenterInput;
class QVNavigationController;
class QVTouchGestureRecognizer;

// The base of the content pages, the pager and its paging page: a close button at the root of a
// stack, a floating chat button that shrinks away while a finger moves on the page, the bookmark
// button, and the page side of the pager. Main thread only.
class QVFeedContentBaseViewController : public QVBaseViewController,
                                        public QVNavigationBarPreferences,
                                        public QVContentPageTitleStyle,
                                        public virtual QVFeedContentPresenterOutput,
                                        public KVBPage {
public:
    static constexpr double kChatButtonSize = 56;
    static constexpr double kChatButtonMargin = 16;
    static constexpr double kChatButtonCentreOffset = 36;
    static constexpr double kChatButtonBottomInset = 72;
    static constexpr double kChatButtonAnimationDuration = 0.35;
    static constexpr double kChatButtonHiddenScale = 0.001;

    ~QVFeedContentBaseViewController() override;

    bool isInsetsSetup = false;
    bool chatButtonVisible = false;
    bool chatButtonTransformed = false;
    std::shared_ptr<QVFeedContentPresenterInput> output;
    // Weak: the navigation holds the pager that holds this page.
    std::weak_ptr<QVNavigationController> pageNavigationController;

    const std::shared_ptr<platform::Button>& chatButton() const { return chatButton_; }
    const std::shared_ptr<platform::BarButtonItem>& bookmarkItem() const { return bookmarkItem_; }
    const std::shared_ptr<QVTouchGestureRecognizer>& touchGestureRecognizer() const {
        return touchGestureRecognizer_;
    }
    const std::shared_ptr<platform::NavigationItem>& pageNavigationItem() const {
        return pageNavigationItem_;
    }
    // The pager's item while this page is its current page: it takes this page's buttons and
    // title.
    void setPageNavigationItem(std::shared_ptr<platform::NavigationItem> item);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void didTriggerRetryButton() override;

    void closeButtonPressed(const std::shared_ptr<platform::BarButtonItem>& sender);
    void chatButtonPressed(const std::shared_ptr<platform::Control>& sender);
    void bookmarkButtonPressed(const std::shared_ptr<platform::BarButtonItem>& sender);
    void onTouch(const std::shared_ptr<platform::GestureRecognizer>& recognizer);

    void showChatButtonAnimated(bool animated);
    void hideChatButtonAnimated(bool animated);
    void inflateChatButton(bool animated);
    void shrinkChatButton(bool animated);
    void makeBookmarkButtonEmpty();
    void makeBookmarkButtonFull();

    std::optional<double> preferredNavigationBarAlpha() const override { return 1.0; }
    std::optional<platform::Color> preferredNavigationBarTintColor() const override;

    bool gestureRecognizerShouldBegin(
        const std::shared_ptr<platform::GestureRecognizer>& gestureRecognizer) override;
    bool gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
        const std::shared_ptr<platform::GestureRecognizer>& gestureRecognizer,
        const std::shared_ptr<platform::GestureRecognizer>& otherGestureRecognizer) override;

    // Presenter output.
    void showBookmarkFailedWithMessage(const std::string& message) override;
    void showBookmarkSuccess() override;
    void showBookmarkRemoveFailedWithMessage(const std::string& message) override;
    void showBookmarkRemoveSuccess() override;

    // Page.
    void prepareForReuse() override {}
    std::shared_ptr<platform::View> placeholderView() override { return nullptr; }
    void setPlaceholderView(std::shared_ptr<platform::View>) override {}

protected:
    // Gives a page's list a new top inset. A list resting at its top stays there, as lists the
    // bars inset do, so a page opens on its first row whatever inset it had before.
    static void setListContentInsetTop(platform::ScrollView& list, double top);

private:
    void makeBookmarkButtonWithImage(const char* imageName);

    std::shared_ptr<platform::NavigationItem> pageNavigationItem_;
    std::shared_ptr<platform::Button> chatButton_;
    std::shared_ptr<platform::BarButtonItem> bookmarkItem_;
    std::shared_ptr<QVTouchGestureRecognizer> touchGestureRecognizer_;
};
