#pragma once

#include "Platform/UI/View.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Button;
class ImageView;
class Label;
} // namespace platform

// What a picker page shows over itself while the application may not use what the page shows: a
// locked-gallery icon, the page's title, and a button whose blue word opens the application's
// page in the system settings. The vertical content offset moves the content (negative: up) so it
// stays centred above the tab bar. Main thread only.
class ImagePickerInfoView : public platform::View {
public:
    ImagePickerInfoView();

    const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title);
    double verticalContentOffset() const { return verticalContentOffset_; }
    void setVerticalContentOffset(double offset);

    const std::shared_ptr<platform::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::Button>& subtitleButton() const { return subtitleButton_; }

    void subtitleButtonPressed();
    void layoutSubviews() override;

private:
    std::optional<std::string> title_;
    double verticalContentOffset_ = 0;
    std::shared_ptr<platform::ImageView> imageView_;
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::Button> subtitleButton_;
};
