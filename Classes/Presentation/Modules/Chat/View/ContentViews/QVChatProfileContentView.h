/*
 * Interface of the chat card for a member. The name and headline are kept in their labels, and the
 * headline also steers the layout, which has one form with it and another without.
 */
#pragma once

#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatBaseContentView.h"
#include "Platform/Foundation/URL.h"

#include <optional>
#include <string>

namespace platform {
class ImageView;
class Label;
} // namespace platform
class QVFeedImageView;

// A member's card: round photo, name and headline, an arrow at the right. Without a headline the
// name sits in the middle of the card.
class QVChatProfileContentView final : public QVChatBaseContentView {
public:
    // The same with and without a headline, so clearing the headline doesn't change the row
    // height.
    static constexpr double kHeight = 48;

    explicit QVChatProfileContentView(const platform::Rect& frame = {});

    const std::shared_ptr<platform::Label>& nameLabel() const { return nameLabel_; }
    // Text written directly to this label skips the layout request that setProfessionalHeadline
    // makes, so the name would stay where it was.
    const std::shared_ptr<platform::Label>& professionalHeadlineLabel() const {
        return professionalHeadlineLabel_;
    }
    const std::shared_ptr<QVFeedImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<platform::ImageView>& arrowImageView() const { return arrowImageView_; }

    std::string name() const;
    void setName(const std::optional<std::string>& name);
    std::string professionalHeadline() const;
    // std::nullopt and an empty string have the same effect.
    void setProfessionalHeadline(const std::optional<std::string>& headline);
    const std::optional<platform::URL>& imageURL() const { return imageURL_; }
    void setImageURL(const std::optional<platform::URL>& url);

    platform::Size sizeThatFits(platform::Size size) const override;
    void layoutSubviews() override;

private:
    std::shared_ptr<platform::Label> nameLabel_;
    std::shared_ptr<platform::Label> professionalHeadlineLabel_;
    std::shared_ptr<QVFeedImageView> imageView_;
    std::shared_ptr<platform::ImageView> arrowImageView_;
    // Holds the last address set; std::nullopt until setImageURL is called.
    std::optional<platform::URL> imageURL_;
};
