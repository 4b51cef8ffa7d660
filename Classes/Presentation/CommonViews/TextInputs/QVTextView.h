#pragma once

#include "Platform/UI/TextView.h"

#include <memory>
#include <string>

namespace platform {
class Label;
class NotificationObserver;
} // namespace platform

// A multi-line text view, bordered and inset, with a placeholder shown while it is empty.
class QVTextView final : public platform::TextView {
public:
    static constexpr double kInset = 16;

    explicit QVTextView(const platform::Rect& frame = {});

    const std::shared_ptr<platform::Label>& placeholderLabel() const { return placeholderLabel_; }
    std::string placeholder() const;
    void setPlaceholder(const std::string& placeholder);

    // Also the placeholder's font.
    void setFont(const platform::Font& font) override;
    void setText(std::string text) override;
    void layoutSubviews() override;

private:
    void textDidChange();

    std::shared_ptr<platform::Label> placeholderLabel_;
    std::shared_ptr<platform::NotificationObserver> textChangeObserver_;
};
