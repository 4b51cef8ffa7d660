#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBasePlaceholderView.h"

#include <memory>
#include <string>

class QVFeedImageView;
namespace platform {
class ImageView;
class Label;
} // namespace platform

// What stands for a ranking page before its content shows: the pattern, the empty cover card,
// the name and a loader below it.
class QVRankingContentPlaceholderView final : public QVFeedContentBasePlaceholderView {
public:
    static constexpr double kPatternHeight = 240;
    static constexpr double kCoverWidth = 128;
    static constexpr double kCoverHeight = 170;
    // How far the card's centre lies above the pattern's bottom.
    static constexpr double kCoverRise = 73;

    QVRankingContentPlaceholderView();

    const std::shared_ptr<platform::ImageView>& patternImageView() const {
        return patternImageView_;
    }
    const std::shared_ptr<platform::View>& coverContainerView() const {
        return coverContainerView_;
    }
    const std::shared_ptr<QVFeedImageView>& coverImageView() const { return coverImageView_; }
    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    std::string title() const;
    void setTitle(const std::string& title);

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::ImageView> patternImageView_;
    std::shared_ptr<platform::View> coverContainerView_;
    std::shared_ptr<QVFeedImageView> coverImageView_;
    std::shared_ptr<platform::Label> titleLabel_;
};
