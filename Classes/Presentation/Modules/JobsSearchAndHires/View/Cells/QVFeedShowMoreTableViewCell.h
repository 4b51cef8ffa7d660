/*
 * A one-label row whose text is made from a count and whose height is read back after a layout
 * pass. The base class supplies the highlight and selection state that picks the label's colour.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"
#include "Platform/UI/EdgeInsets.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Label;
}

// "SHOW n MORE" in link-coloured capitals, a little darker while pressed.
class QVFeedShowMoreTableViewCell : public QVBaseTableViewCell {
public:
    explicit QVFeedShowMoreTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    std::shared_ptr<platform::View> containerView;
    std::shared_ptr<platform::Label> loadMoreLabel;

    uint64_t count() const { return count_; }
    void setCount(uint64_t count);

    // Layout and cellHeight both read the margins from here, so a change made here keeps the two
    // in step.
    platform::EdgeInsets containerViewMargins() const { return {24, 16, 0, 16}; }
    // At the last layout.
    double cellHeight() const;

    void layoutSubviews() override;
    void setHighlightedAnimated(bool highlighted, bool animated) override;
    void setSelectedAnimated(bool selected, bool animated) override;

private:
    void updateLabelColor();

    uint64_t count_ = 0;
};
