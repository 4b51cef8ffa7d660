#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVTransparentBarKeeper.h"
#include "Classes/Presentation/Modules/Report/View/QVReportViewInput.h"
#include "Platform/UI/TextViewDelegate.h"

#include <memory>

namespace platform {
class Button;
class Control;
class Label;
} // namespace platform

class KVBLoaderView;
class QVReportViewOutput;
class QVTextView;

// The report screen: a question, the reason's text view above the keyboard and the send button
// under it, which a loader replaces while the report is sent.
class QVReportViewController final : public QVBaseViewController,
                                     public QVReportViewInput,
                                     public platform::TextViewDelegate {
public:
    static constexpr double kSideMargin = 16;
    static constexpr double kDefaultKeyboardHeight = 216;
    static constexpr double kSendButtonHeight = 44;
    static constexpr double kLoaderSide = 24;
    // Wider screens than this ratio of width to height count as short.
    static constexpr double kShortScreenRatio = 0.6;

    std::shared_ptr<QVReportViewOutput> output;
    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<QVTextView> textView;
    std::shared_ptr<platform::Button> sendButton;
    std::shared_ptr<KVBLoaderView> loaderView;
    double reportKeyboardHeight = kDefaultKeyboardHeight;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void keyboardWillShowWithFrame(const platform::Rect& frame) override;

    void setupInitialState() override;
    void showLoading() override;
    void hideLoading() override;
    void enableSendButton() override;
    void disableSendButton() override;

    void textViewDidChange(const std::shared_ptr<platform::TextView>& changed) override;
    void sendButtonPressed(const std::shared_ptr<platform::Control>& sender);
    void cancelButtonPressed(const std::shared_ptr<platform::BarButtonItem>& sender);

private:
    QVTransparentBarKeeper transparentBar_;
};
