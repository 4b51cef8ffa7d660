#pragma once

#include "Platform/UI/View.h"

#include <string>

namespace platform {

// A picture of another view as it was when taken: it keeps that view's dump line and takes no
// touches. Made by View::snapshotViewAfterScreenUpdates.
class SnapshotView : public View {
public:
    SnapshotView(const Rect& frame, std::string source);

    // The dump line of the view it shows.
    const std::string& source() const { return source_; }

    std::string describe() const override;

private:
    std::string source_;
};

} // namespace platform
