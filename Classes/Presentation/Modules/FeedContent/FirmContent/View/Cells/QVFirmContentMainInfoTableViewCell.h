/*
 * Declares the table cell for the top of a firm page and leaves filling it to a row item. The item
 * writes texts and the image through the view getters and sets sourceButtonAction, then forces a
 * layout and reads cellHeight when it needs the row's height.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"
#include "Platform/UI/EdgeInsets.h"

#include <functional>
#include <memory>

class QVArrowButton;
class QVFeedImageView;
namespace platform {
class Control;
class Label;
} // namespace platform

// The firm page's header row: the logo, the name, the location and the web-site button.
class QVFirmContentMainInfoTableViewCell final : public QVBaseTableViewCell {
public:
    static constexpr platform::EdgeInsets containerViewMargins() { return {24, 16, 8, 16}; }
    static constexpr double kPhotoSize = 64;

    explicit QVFirmContentMainInfoTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    // These getters return const references to the pointers, so a caller can change a view's
    // content but can't put another view in its place.
    const std::shared_ptr<QVFeedImageView>& photoView() const { return photoView_; }
    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::Label>& locationLabel() const { return locationLabel_; }
    const std::shared_ptr<QVArrowButton>& sourceButton() const { return sourceButton_; }
    // What the web-site button runs; the row that shows in the cell sets it.
    std::function<void()> sourceButtonAction;
    // Read this after a layout pass: the row item fills the cell, sets its frame and calls
    // layoutIfNeeded before asking.
    double cellHeight() const;

    void layoutSubviews() override;
    void sourceButtonPressed(const std::shared_ptr<platform::Control>& sender);

private:
    std::shared_ptr<platform::View> containerView_;
    std::shared_ptr<QVFeedImageView> photoView_;
    std::shared_ptr<platform::View> labelsContainerView_;
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::Label> locationLabel_;
    std::shared_ptr<QVArrowButton> sourceButton_;
    bool targetAdded_ = false;
};
