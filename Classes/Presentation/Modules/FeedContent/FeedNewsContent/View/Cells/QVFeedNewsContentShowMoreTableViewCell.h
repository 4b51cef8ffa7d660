/*
 * Declares a cell that needs no data from outside: its caption and arrow are set on construction,
 * and the two state overrides exist to keep their colour in step with highlighting and selection.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"
#include "Platform/UI/EdgeInsets.h"

#include <memory>

namespace platform {
class ImageView;
class Label;
} // namespace platform

// An arrow over "READ FULL ARTICLE", darker while pressed.
class QVFeedNewsContentShowMoreTableViewCell final : public QVBaseTableViewCell {
public:
    // Shared by layoutSubviews and cellHeight, which must agree on it for the row to fit its
    // content.
    static constexpr platform::EdgeInsets contentMargins() { return {8, 16, 8, 16}; }

    explicit QVFeedNewsContentShowMoreTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    const std::shared_ptr<platform::ImageView>& arrowView() const { return arrowView_; }
    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    double cellHeight() const;

    void layoutSubviews() override;
    void setHighlightedAnimated(bool highlighted, bool animated) override;
    void setSelectedAnimated(bool selected, bool animated) override;

private:
    // Has to run after the base class has taken in a new highlight or selection state.
    void updateColors();

    std::shared_ptr<platform::View> containerView_;
    std::shared_ptr<platform::ImageView> arrowView_;
    std::shared_ptr<platform::Label> titleLabel_;
};
