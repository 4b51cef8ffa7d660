#pragma once

namespace platform {

class PhotoLibraryChange;

// Told of every change of the photo library, on a queue of the library's own.
class PhotoLibraryChangeObserver {
public:
    virtual ~PhotoLibraryChangeObserver() = default;

    virtual void photoLibraryDidChange(const PhotoLibraryChange& change) = 0;
};

} // namespace platform
