#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBasePlaceholderView.h"
#include "Platform/UI/Image.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ImageView;
class Label;
} // namespace platform

// What stands for a job page before its rows show: the header pattern, the title and a loader
// below them.
class QVJobContentPlaceholderView final : public QVFeedContentBasePlaceholderView {
public:
    static constexpr double kPatternHeight = 240;

    QVJobContentPlaceholderView();

    const std::shared_ptr<platform::ImageView>& patternImageView() const {
        return patternImageView_;
    }
    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    std::optional<platform::Image> patternImage() const;
    void setPatternImage(std::optional<platform::Image> image);
    std::string title() const;
    void setTitle(const std::string& title);

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::ImageView> patternImageView_;
    std::shared_ptr<platform::Label> titleLabel_;
};
