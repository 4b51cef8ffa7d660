#pragma once

#include "Classes/Presentation/Modules/Feed/CommonViews/QVFeedBaseTableViewCell.h"

#include <memory>
#include <string>

class QVFeedImageView;

// A ranking card: a bordered frame a third taller than wide with the ranking's image fitted to
// its width and standing on its bottom edge. The frame clips the image.
class QVFeedRankingsTableViewCell : public QVFeedBaseTableViewCell {
public:
    static constexpr double kMargin = 16;
    static constexpr double kVerticalInset = 8;
    static constexpr double kDefaultAspect = 0.75;

    explicit QVFeedRankingsTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    std::shared_ptr<platform::View> containerView;
    std::shared_ptr<QVFeedImageView> mainImageView;
    // Width over height of the loaded image; 0 until one has loaded.
    double imageAspect = 0;

    double cellHeight() const;

    void layoutSubviews() override;
};
