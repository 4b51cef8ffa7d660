#pragma once

#include "Platform/Foundation/ObserverList.h"
#include "Platform/UI/ImageLoaderTiming.h"

namespace platform {

// The process-wide hook list told about every finished image download, in the way the HTTP
// client's timing observers are. Observers run on the image loader's decoding queue, several at
// once, and must only hand the record on.
class ImageLoaderTimingObservers : public ObserverList<ImageLoaderTiming> {
public:
    static ImageLoaderTimingObservers& shared();
};

} // namespace platform
