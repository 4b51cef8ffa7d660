#pragma once

#include "tests/EndToEnd/ClientScreen.h"

namespace endtoend {

// The screen of the client in this process, asked through its main queue.
class ScreenOnTheMainQueue final : public ClientScreen {
public:
    std::optional<platform::Point> centreOfViewShowing(const std::string& text) override;
    std::optional<platform::Point> centreOfTextField() override;
    std::optional<platform::Rect> frameOfViewShowingImage(const std::string& name,
                                                          bool evenIfCovered) override;
};

} // namespace endtoend
