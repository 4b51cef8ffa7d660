#pragma once

#include "Classes/Presentation/Modules/Feed/CommonViews/QVFeedBaseTableViewCell.h"

#include <memory>
#include <string>

class QVEventView;

// An event card as wide as the row less 32 points and a third taller than wide, 8 points from
// the row's top and bottom.
class QVFeedEventsTableViewCell : public QVFeedBaseTableViewCell {
public:
    static constexpr double kSideInset = 16;
    static constexpr double kVerticalInset = 8;
    static constexpr double kCardAspect = 0.75;

    explicit QVFeedEventsTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    const std::shared_ptr<QVEventView>& eventView() const { return eventView_; }
    // At the current width.
    double cellHeight() const;

    void layoutSubviews() override;

private:
    std::shared_ptr<QVEventView> eventView_;
};
