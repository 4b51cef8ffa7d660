/*
 * Declares the member row and its two layout measures. The cell creates its three subviews in the
 * constructor and keeps them for life, so the accessors never return null, and whoever configures
 * the row fills them through these accessors.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"

#include <memory>
#include <string>

class QVChatProfilesView;

namespace platform {
class ImageView;
class Label;
} // namespace platform

// A member of the group: avatar, name on one line and an arrow, which steps aside while editing.
class QVChatSettingsMemberTableViewCell final : public QVBaseTableViewCell {
public:
    // Used at both outer edges and on either side of the title.
    static constexpr double kMargin = 16;
    // Both the width and the height of the avatar.
    static constexpr double kAvatarSide = 40;

    explicit QVChatSettingsMemberTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    const std::shared_ptr<QVChatProfilesView>& profilesView() const { return profilesView_; }
    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::ImageView>& arrowImageView() const { return arrowImageView_; }

    void layoutSubviews() override;

private:
    std::shared_ptr<QVChatProfilesView> profilesView_;
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::ImageView> arrowImageView_;
};
