/*
 * Declares a screen that puts web pages in a container view and stands between that container and
 * a presenter. Requests to load and load errors come in through the view-input methods, while the
 * container reports navigations and load results through the delegate methods. The output
 * interface has matching calls for the ready event, a navigation and a failed load.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"
#include "Classes/Presentation/CommonViews/WebViewContainer/QVWebViewContainerDelegate.h"
#include "Classes/Presentation/Modules/SyndicateQuestionnaire/View/QVSyndicateQuestionnaireViewInput.h"

#include <memory>

namespace platform {
class BarButtonItem;
}

// Forward declarations are enough here because the class only holds shared pointers to these
// types.
class QVSyndicateQuestionnaireViewOutput;
class QVWebViewContainerView;

// The questionnaire's web pages under a bar with a close button; the presenter decides which
// navigations it takes over instead of loading them.
class QVSyndicateQuestionnaireViewController final : public QVBaseViewController,
                                                     public QVWebViewContainerDelegate,
                                                     public QVSyndicateQuestionnaireViewInput {
public:
    static constexpr const char* kScreenName = "Web View Questionnaire";

    // An owning reference: an equally strong one back to this controller would keep both alive for
    // good.
    std::shared_ptr<QVSyndicateQuestionnaireViewOutput> output;
    std::shared_ptr<QVWebViewContainerView> webViewContainer;

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    std::string screenName() override { return kScreenName; }

    // The empty body satisfies the pure virtual method, so a call does nothing.
    void setupInitialState() override {}
    void loadRequest(const platform::WebViewRequest& request) override;
    void showLoadErrorWithMessage(const std::string& message, std::function<void()> retry,
                                  std::function<void()> close) override;

    std::optional<bool>
    webViewShouldHandleRequestWithNavigationType(const platform::WebViewRequest& request,
                                                 platform::WebViewNavigationType type) override;
    void webViewContainerDidFinishLoadingSource(QVWebViewContainerView& view) override;
    void webViewContainerDidFailLoadingSourceWithError(QVWebViewContainerView& view,
                                                       const QVError& error) override;

    void closeButtonPressed(const std::shared_ptr<platform::BarButtonItem>& sender);
};
