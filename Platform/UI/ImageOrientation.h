#pragma once

namespace platform {

// How stored pixels are turned to show upright (the camera's EXIF orientations 1-8 in the
// platform's order): Right means the stored picture is turned 90 degrees clockwise for display.
enum class ImageOrientation {
    Up,
    Down,
    Left,
    Right,
    UpMirrored,
    DownMirrored,
    LeftMirrored,
    RightMirrored,
};

} // namespace platform
