/*
 * Holds one camera input and a running flag under a mutex, and turns the input's picture into JPEG
 * data for still captures. A capture gathers what it needs on the calling thread and then encodes
 * and answers on a global queue.
 */
#include "Platform/Device/CaptureSession.h"

#include "Platform/Device/Camera.h"
#include "Platform/Device/CaptureDevice.h"
#include "Platform/Foundation/DispatchQueue.h"

namespace platform {

namespace {

constexpr double kJPEGQuality = 0.9;

} // namespace

void CaptureSession::startRunning() {
    std::lock_guard lock(mutex_);
    running_ = true;
}

void CaptureSession::stopRunning() {
    std::lock_guard lock(mutex_);
    running_ = false;
}

bool CaptureSession::isRunning() const {
    std::lock_guard lock(mutex_);
    return running_;
}

// Nothing is batched between begin and commit: addInput and removeInput take effect at once.
void CaptureSession::beginConfiguration() {}

void CaptureSession::commitConfiguration() {}

bool CaptureSession::canAddInput(const std::shared_ptr<CaptureDevice>& device) const {
    std::lock_guard lock(mutex_);
    return device && !input_;
}

void CaptureSession::addInput(const std::shared_ptr<CaptureDevice>& device) {
    std::lock_guard lock(mutex_);
    // Tested again under this lock, since another thread may have added an input after canAddInput
    // returned.
    if (device && !input_) input_ = device;
}

void CaptureSession::removeInput(const std::shared_ptr<CaptureDevice>& device) {
    std::lock_guard lock(mutex_);
    if (input_ == device) input_.reset();
}

std::shared_ptr<CaptureDevice> CaptureSession::input() const {
    std::lock_guard lock(mutex_);
    return input_;
}

void CaptureSession::captureStillImageAsynchronously(StillImageHandler handler) const {
    // The device is fixed at the call, so removing or swapping the input afterwards does not
    // affect this capture.
    auto device = input();
    auto failure = Camera::shared().takeCaptureFailure();
    DispatchQueue::global()->async([device, failure, handler = std::move(handler)] {
        // A scripted failure wins over a missing input, and it is used up either way.
        if (failure) return handler(std::nullopt, failure);
        if (!device) return handler(std::nullopt, QVError{kErrorDomain, kNoInputError, {}});
        handler(device->picture().jpegData(kJPEGQuality), std::nullopt);
    });
}

} // namespace platform
