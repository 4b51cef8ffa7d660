#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBasePlaceholderView.h"
#include "Platform/Foundation/OptionalURL.h"

#include <memory>
#include <string>

class QVFeedImageView;
namespace platform {
class Label;
}

// What stands for a news page before its content shows: the header picture, the title and a
// loader below them.
class QVNewsContentPlaceholderView final : public QVFeedContentBasePlaceholderView {
public:
    QVNewsContentPlaceholderView();

    const std::shared_ptr<QVFeedImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const platform::OptionalURL& imageURL() const { return imageURL_; }
    std::string title() const;
    void setTitle(const std::string& title);
    // An empty address leaves the picture as it was.
    void setImageURL(const platform::OptionalURL& url);

    void layoutSubviews() override;

private:
    std::shared_ptr<QVFeedImageView> imageView_;
    std::shared_ptr<platform::Label> titleLabel_;
    platform::OptionalURL imageURL_;
};
