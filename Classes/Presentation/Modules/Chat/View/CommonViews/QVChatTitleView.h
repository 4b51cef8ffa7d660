#pragma once

#include "Platform/UI/View.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class GestureRecognizer;
class Label;
class TapGestureRecognizer;
} // namespace platform
class QVChatTitleViewDelegate;

// The conversation's title in the navigation bar: the chat's name over a small status line
// (connection, presence or member count). A lone line sits in the middle. Create with create().
class QVChatTitleView final : public platform::View {
public:
    static constexpr double kHeight = 34;

    static std::shared_ptr<QVChatTitleView> create();

    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::Label>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<platform::TapGestureRecognizer>& tapGestureRecognizer() const {
        return tapGestureRecognizer_;
    }
    std::weak_ptr<QVChatTitleViewDelegate> delegate;

    std::string title() const;
    void setTitle(const std::optional<std::string>& title);
    std::string subtitle() const;
    void setSubtitle(const std::optional<std::string>& subtitle);

    platform::Size sizeThatFits(platform::Size size) const override;
    void sizeToFit() override;
    void layoutSubviews() override;

    void tapped(const std::shared_ptr<platform::GestureRecognizer>& sender);

private:
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::Label> subtitleLabel_;
    std::shared_ptr<platform::TapGestureRecognizer> tapGestureRecognizer_;
};
