/*
 * Cancels a load once: the flag is set before the loader's callback runs, and repeat calls return
 * early.
 */
#include "Platform/UI/ImageLoaderOperation.h"

#include "Platform/Foundation/QVAssert.h"

namespace platform {

void ImageLoaderOperation::cancel() {
    QV_ASSERT_MAIN_THREAD();
    if (cancelled_) return;
    cancelled_ = true;
    if (auto onCancel = std::move(onCancel_)) onCancel();
}

} // namespace platform
