#pragma once

#include "Platform/UI/TextViewDelegate.h"
#include "Platform/UI/View.h"

#include <memory>
#include <string>

namespace platform {
class Button;
class Control;
} // namespace platform
class QVChatBaseContentView;
class QVChatInputViewDelegate;
class QVTextView;

// The bar under the conversation: a growing text view between an add-content and a send button,
// and above the text an optional content card with a button to take it off. It asks its owner
// for the height it wants and hands it the trimmed text to send; sending needs text that is not
// blank, or a card, and a bar that is enabled. Create with create(). Main thread only.
class QVChatInputView final : public platform::View, public platform::TextViewDelegate {
public:
    static constexpr double kMinimumHeight = 46;
    static constexpr double kButtonWidth = 50;

    static std::shared_ptr<QVChatInputView> create();

    const std::shared_ptr<QVTextView>& textView() const { return textView_; }
    const std::shared_ptr<platform::Button>& addContentButton() const { return addContentButton_; }
    const std::shared_ptr<platform::Button>& sendButton() const { return sendButton_; }
    // The room the attached card takes above the text, 0 without one.
    double messageContentHeight() const;
    const std::shared_ptr<platform::View>& messageContentViewContainer() const {
        return messageContentViewContainer_;
    }
    const std::shared_ptr<platform::Button>& removeContentButton() const {
        return removeContentButton_;
    }
    const std::shared_ptr<QVChatBaseContentView>& messageContentView() const {
        return messageContentView_;
    }
    void setMessageContentView(std::shared_ptr<QVChatBaseContentView> view);
    // Trimmed of white space and line breaks at both ends.
    std::string text() const;
    void setText(const std::string& text);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    std::weak_ptr<QVChatInputViewDelegate> delegate;

    bool canBecomeFirstResponder() const override;
    bool becomeFirstResponder() override;
    void layoutSubviews() override;

    void textViewDidChange(const std::shared_ptr<platform::TextView>& textView) override;

    void addContentButtonPressed(const std::shared_ptr<platform::Control>& sender);
    void sendButtonPressed(const std::shared_ptr<platform::Control>& sender);
    void removeContentButtonPressed(const std::shared_ptr<platform::Control>& sender);

private:
    void textDidChange();
    void updateButtons();
    double wantedHeight() const;

    std::shared_ptr<QVTextView> textView_;
    std::shared_ptr<platform::Button> addContentButton_;
    std::shared_ptr<platform::Button> sendButton_;
    std::shared_ptr<platform::View> messageContentViewContainer_;
    std::shared_ptr<platform::Button> removeContentButton_;
    std::shared_ptr<QVChatBaseContentView> messageContentView_;
    bool enabled_ = false;
};
