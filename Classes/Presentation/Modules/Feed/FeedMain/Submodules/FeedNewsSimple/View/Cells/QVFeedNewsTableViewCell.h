#pragma once

#include "Classes/Presentation/Modules/Feed/CommonViews/QVFeedBaseTableViewCell.h"

#include <memory>
#include <string>

class QVFeedImageView;
namespace platform {
class Label;
}

// The compact news row: headline at the top left, source line at the bottom left, a square
// thumbnail at the right. Other screens place views over the thumbnail after this layout, so the
// subviews and their frames are public.
class QVFeedNewsTableViewCell : public QVFeedBaseTableViewCell {
public:
    static constexpr double kInset = 16;
    static constexpr double kTextToImageGap = 16;
    static constexpr double kTitleToLinkGap = 8;

    explicit QVFeedNewsTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    std::shared_ptr<platform::View> containerView;
    std::shared_ptr<platform::View> labelsContainerView;
    std::shared_ptr<QVFeedImageView> newsImageView;
    std::shared_ptr<platform::Label> newsTitleLabel;
    std::shared_ptr<platform::Label> newsLinkLabel;

    void layoutSubviews() override;
};
