/*
 * Interface of the chat card for a news item. The headline and site live in the labels, and the
 * picture's address in a member of its own.
 */
#pragma once

#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatBaseContentView.h"
#include "Platform/Foundation/URL.h"

#include <optional>
#include <string>

namespace platform {
class Label;
}
class QVFeedImageView;

// A news card: headline and site on the left, a square picture at the right edge.
class QVChatNewsContentView final : public QVChatBaseContentView {
public:
    // The picture is as wide as the card is high, so raising this also narrows the text.
    static constexpr double kHeight = 48;

    explicit QVChatNewsContentView(const platform::Rect& frame = {});

    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::Label>& websiteLabel() const { return websiteLabel_; }
    // Loading a picture directly through this view leaves imageURL() unchanged; setImageURL
    // updates both.
    const std::shared_ptr<QVFeedImageView>& imageView() const { return imageView_; }

    std::string title() const;
    void setTitle(const std::optional<std::string>& title);
    std::string website() const;
    // Shown as given, with no parsing or shortening, and empty for std::nullopt.
    void setWebsite(const std::optional<std::string>& website);
    const std::optional<platform::URL>& imageURL() const { return imageURL_; }
    void setImageURL(const std::optional<platform::URL>& url);

    platform::Size sizeThatFits(platform::Size size) const override;
    void layoutSubviews() override;

private:
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::Label> websiteLabel_;
    std::shared_ptr<QVFeedImageView> imageView_;
    std::optional<platform::URL> imageURL_;
};
