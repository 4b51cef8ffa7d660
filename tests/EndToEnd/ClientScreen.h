#pragma once

#include "Platform/UI/Point.h"
#include "Platform/UI/Rect.h"

#include <optional>
#include <string>

namespace endtoend {

// Where a member would put a finger on a client's screen, as ScreenTargets finds it, asked from a
// thread that walks a road while the client runs. Each answer is empty when nothing on screen
// shows what was asked, or the client did not answer in time.
class ClientScreen {
public:
    virtual ~ClientScreen() = default;

    virtual std::optional<platform::Point> centreOfViewShowing(const std::string& text) = 0;
    virtual std::optional<platform::Point> centreOfTextField() = 0;
    // `evenIfCovered`: counting a view that something in front covers at its centre.
    virtual std::optional<platform::Rect> frameOfViewShowingImage(const std::string& name,
                                                                  bool evenIfCovered) = 0;
};

} // namespace endtoend
