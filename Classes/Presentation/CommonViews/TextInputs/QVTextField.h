/*
 * Declares a text field whose overrides read a few shared settings: the caption, the width of its
 * area and two switches. The caption's width can be worked out by the field itself or imposed from
 * outside, which lets a group of fields align their texts. Rectangles are computed on request from
 * these settings rather than stored.
 */
#pragma once

#include "Platform/UI/TextField.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Button;
class Control;
class Label;
class NotificationObserver;
} // namespace platform

// A single-line field, white with a rounded dark grey border, with an optional caption in its
// left part, a show-password button for secure entry, and switches to hide the caret and refuse
// edit-menu actions. Create with create().
class QVTextField : public platform::TextField {
public:
    static constexpr double kHeight = 44;
    // Space on both sides of the caption and to the right of the clear button.
    static constexpr double kInset = 16;
    static constexpr double kMinimumTitleWidth = 52;
    // Width a computed caption area must leave over: on a field 300 wide it gets at most 180.
    static constexpr double kTitleRoom = 120;
    static constexpr double kClearButtonWidth = 19;

    static std::shared_ptr<QVTextField> create(const platform::Rect& frame = {});

    const std::shared_ptr<platform::Button>& showPasswordButton() const {
        return showPasswordButton_;
    }
    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    std::optional<std::string> title() const { return title_; }
    void setTitle(std::optional<std::string> title);
    // 0 means computed from the caption.
    double titleAreaWidth() const;
    void setTitleAreaWidth(double width) { titleAreaWidth_ = width; }
    // Read whenever the caret rectangle is requested, so it may be changed after creation.
    bool shouldHideCaret = false;
    bool disableActions = false;

    bool isClearButtonShowing() const;
    void setSecureTextEntry(bool secure) override;
    void setBorderStyle(platform::TextFieldBorderStyle style) override;
    platform::Rect textRectForBounds(const platform::Rect& bounds) const override;
    platform::Rect editingRectForBounds(const platform::Rect& bounds) const override;
    platform::Rect placeholderRectForBounds(const platform::Rect& bounds) const override;
    platform::Rect clearButtonRectForBounds(const platform::Rect& bounds) const override;
    platform::Rect caretRectForPosition(size_t position) const override;
    bool canPerformActionWithSender(const std::string& action,
                                    const std::shared_ptr<void>& sender) const override;
    platform::Size sizeThatFits(platform::Size size) const override;
    void layoutSubviews() override;

    void onShowPasswordButtonPressed(const std::shared_ptr<platform::Control>& sender);

protected:
    // Leaves the field without its caption label and eye button, which layoutSubviews() and
    // setTitle() dereference; create() adds them through setup().
    QVTextField();

private:
    void setup();
    void onTextChange();

    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::Button> showPasswordButton_;
    std::optional<std::string> title_;
    // Zero marks the computed width, so an area of exactly zero cannot be imposed on a field with
    // a caption.
    double titleAreaWidth_ = 0;
    std::shared_ptr<platform::NotificationObserver> textChangeObserver_;
};
