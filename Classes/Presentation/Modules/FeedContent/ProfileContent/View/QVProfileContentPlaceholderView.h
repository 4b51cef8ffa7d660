/*
 * Declares the view shown in place of a profile's content. Its texts can be set before it has been
 * laid out, since the labels exist from construction on. QVProfileContentViewController uses two
 * of them, one as its loading overlay and one as the placeholder it hands out.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBasePlaceholderView.h"

#include <memory>
#include <string>

class QVFeedImageView;
namespace platform {
class ImageView;
class Label;
} // namespace platform

// What stands for a profile page before its content shows: the pattern, the avatar's circle, the
// name and headline, and a loader below them.
class QVProfileContentPlaceholderView final : public QVFeedContentBasePlaceholderView {
public:
    // The avatar and both text lines are placed from this height, so changing it moves them too.
    static constexpr double kPatternHeight = 240;
    // Equal to the page controller's own kAvatarSize, so the avatar keeps its size when the
    // content replaces this view.
    static constexpr double kAvatarSize = 96;

    QVProfileContentPlaceholderView();

    const std::shared_ptr<platform::ImageView>& patternImageView() const {
        return patternImageView_;
    }
    const std::shared_ptr<platform::View>& profileImageContainerView() const {
        return profileImageContainerView_;
    }
    const std::shared_ptr<QVFeedImageView>& profileImageView() const { return profileImageView_; }
    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::Label>& infoLabel() const { return infoLabel_; }
    std::string title() const;
    void setTitle(const std::string& title);
    std::string additionalInfo() const;
    void setAdditionalInfo(const std::string& info);

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::ImageView> patternImageView_;
    // Carries the shadow and must stay unclipped; the image view inside it does the clipping.
    std::shared_ptr<platform::View> profileImageContainerView_;
    std::shared_ptr<QVFeedImageView> profileImageView_;
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::Label> infoLabel_;
};
