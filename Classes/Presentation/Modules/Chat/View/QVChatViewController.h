/*
 * Declares the view end of the chat module, where calls run in two directions. Commands arrive
 * through the QVChatViewInput overrides, while lifecycle calls, bar buttons and the delegate
 * callbacks of the title, the input bar and the scroll view come from the interface side and have
 * output as their way out. The state needed for layout sits in plain fields beside the views: the
 * input bar's height, its bottom inset and the typing notice flag.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"
#include "Classes/Presentation/Modules/Chat/View/CommonViews/QVChatInputViewDelegate.h"
#include "Classes/Presentation/Modules/Chat/View/CommonViews/QVChatTitleViewDelegate.h"
#include "Classes/Presentation/Modules/Chat/View/QVChatViewInput.h"
#include "Platform/UI/ScrollViewDelegate.h"

#include <functional>
#include <memory>

namespace platform {
// Names are enough here, because a shared_ptr can be declared on an incomplete type. The base
// interfaces need their full headers, since a class cannot derive from a type that is only
// declared.
class BarButtonItem;
class Label;
class TableView;
} // namespace platform
class QVChatContentViewFactory;
class QVChatDataDisplayManager;
class QVChatInputView;
class QVChatTitleView;
class QVChatViewOutput;
class QVLoaderView;

// The conversation screen: the rows, the input bar under them, the two-line title, a typing line
// under the last row and a loader over everything. Every member action becomes one output event.
// Main thread only.
class QVChatViewController final : public QVBaseViewController,
                                   public QVChatViewInput,
                                   public QVChatTitleViewDelegate,
                                   public QVChatInputViewDelegate,
                                   public platform::ScrollViewDelegate {
public:
    static constexpr double kMaximumInputHeight = 160;
    static constexpr double kTypingNoticeHeight = 32;

    // Shared ownership: the screen keeps its output alive for as long as it holds this pointer.
    std::shared_ptr<QVChatViewOutput> output;
    std::shared_ptr<QVChatDataDisplayManager> dataDisplayManager;
    std::shared_ptr<QVChatContentViewFactory> contentViewFactory;
    std::shared_ptr<QVChatTitleView> titleView;
    std::shared_ptr<platform::TableView> tableView;
    std::shared_ptr<QVChatInputView> chatInputView;
    // Starts at 46, so the bar has 160 - 46 = 114 left to grow before it meets
    // kMaximumInputHeight.
    double chatInputViewHeight = 46;
    double chatInputViewBottomInset = 0;
    std::shared_ptr<QVLoaderView> loaderView;
    std::shared_ptr<platform::Label> typingNoticeLabel;
    bool isShowingTypingNotice = false;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    std::string screenName() override { return "Chat"; }
    void keyboardWillShowWithFrame(const platform::Rect& frame) override;
    void keyboardWillHide() override;

    // Has to exist although it does nothing: the interface declares it pure virtual, and without
    // an override this class would be abstract and could not be created.
    void setupInitialState() override {}
    bool isRootView() override;
    void showCloseButton() override;
    void showLoading() override;
    void finishLoading() override;
    // No value and an empty string are distinct inputs here, whereas setSubtitle takes a plain
    // string and has only the empty one to stand for no text.
    void setChatTitle(const std::optional<std::string>& title) override;
    void setSubtitle(const std::string& subtitle) override;
    void setMessageText(const std::optional<std::string>& text) override;
    bool setMessageContent(const std::shared_ptr<QVFeedObject>& object) override;
    // The flag has its counterpart in the output's didTriggerReverseInfiniteScrollEventInitially,
    // which tells the presenter's own first page from a member scrolling to the top.
    void triggerReverseInfiniteScrollInitially(bool initially) override;
    void enableReverseInfiniteScrolling() override;
    void disableReverseInfiniteScrolling() override;
    void endReverseInfiniteScrollAnimation() override;
    void startEditing() override;
    void endEditing() override;
    void setupGroupChatNavigation() override;
    void setupTetATetChatNavigationWithHiddenAddButton(bool hidden) override;
    void displayObjects(const Objects& objects) override;
    void updateObjects(const Objects& objects) override;
    void appendObjects(const Objects& objects) override;
    void prependObjects(const Objects& objects) override;
    void removeObjects(const Objects& objects) override;
    void prependSystemNotice(const std::string& notice) override;
    void removeTopSystemNotice() override;
    void appendTypingNotice(const std::string& notice) override;
    void removeTypingNotice() override;
    void scrollToBottomAnimated(bool animated) override;

    // The delegate callbacks receive the sending view by reference, so no ownership passes with
    // the call.
    void chatTitleViewDidRequestAction(QVChatTitleView& titleView) override;
    void chatInputViewDidRequestHeight(QVChatInputView& inputView, double height) override;
    void chatInputViewDidRequestSendText(QVChatInputView& inputView,
                                         const std::string& text) override;
    void chatInputViewDidRequestContentSearch(QVChatInputView& inputView) override;
    void chatInputViewDidRemoveContent(QVChatInputView& inputView) override;
    void chatInputViewTextDidChange(QVChatInputView& inputView) override;
    void scrollViewDidScroll(platform::ScrollView& scrollView) override;

    void closeButtonPressed(const std::shared_ptr<platform::BarButtonItem>& sender);
    void settingsButtonPressed(const std::shared_ptr<platform::BarButtonItem>& sender);
    void addButtonPressed(const std::shared_ptr<platform::BarButtonItem>& sender);

private:
    std::shared_ptr<QVChatViewController> sharedChatController();
    bool isNearBottom() const;
    void layoutTypingNotice();
    void resizeTitleView();
    // The default completion is an empty std::function. Calling an empty one throws
    // std::bad_function_call, so it has to be tested before it is run.
    void setBottomInset(double inset, std::function<void()> completion = {});
    void keepBottomInViewAfterHeightChange(double oldHeight);
};
