#include "Platform/SDK/VideoPlayerViewController.h"

#include "Platform/Foundation/ApplicationInfo.h"
#include "Platform/UI/Label.h"

namespace platform {

void VideoPlayerViewController::loadView() {
    const auto info = ApplicationInfo::shared();
    auto label = std::make_shared<Label>();
    label->setFrame(Rect{0, 0, info->screenWidth(), info->screenHeight()});
    label->setText(videoIdentifier_ ? "Video " + *videoIdentifier_ : "No video");
    setView(label);
}

} // namespace platform
