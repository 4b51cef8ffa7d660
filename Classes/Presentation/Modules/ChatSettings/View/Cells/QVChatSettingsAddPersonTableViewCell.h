/*
 * Declares the cell behind the "Add person" row. It shares ownership of its three views and
 * exposes them read-only as pointers, which is how the table item reaches the label to set its
 * text.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"

#include <memory>
#include <string>

namespace platform {
class ImageView;
class Label;
} // namespace platform

// The row that adds people: a pale blue disc with a plus, and the title.
class QVChatSettingsAddPersonTableViewCell final : public QVBaseTableViewCell {
public:
    // Used on the left of the disc, between the disc and the title, and on the right of the title.
    static constexpr double kMargin = 16;
    static constexpr double kPlusSide = 40;

    explicit QVChatSettingsAddPersonTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::View>& plusView() const { return plusView_; }
    const std::shared_ptr<platform::ImageView>& plusImageView() const { return plusImageView_; }

    // Recomputes all frames from the current size, so it may run any number of times.
    void layoutSubviews() override;

private:
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::View> plusView_;
    std::shared_ptr<platform::ImageView> plusImageView_;
};
