#pragma once

namespace platform {

class PhotoLibrary;

// A few drawn photos (landscapes of different shapes) for the front ends, whose device has no
// pictures of its own: the camera roll and an album "Samples" hold them, the newest last.
class SamplePhotoLibrary {
public:
    static constexpr int kPhotoCount = 4;
    static constexpr const char* kAlbumTitle = "Samples";

    static void seed(PhotoLibrary& library);
};

} // namespace platform
