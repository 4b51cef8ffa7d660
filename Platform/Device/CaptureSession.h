#pragma once

#include "Platform/Foundation/QVError.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace platform {

class CaptureDevice;

// A running capture from one camera input into a still-image output. Reconfiguration may happen
// on a background queue, so the session is guarded. A still capture encodes what the input
// camera sees as JPEG data and hands it over on a global queue (the capture framework's queue),
// or the error a test scripted on the Camera; without an input it fails. Thread-safe.
class CaptureSession {
public:
    static constexpr const char* kErrorDomain = "AVFoundationErrorDomain";
    static constexpr int64_t kNoInputError = -11800;

    using StillImageHandler =
        std::function<void(std::optional<std::string> jpegData, std::optional<QVError> error)>;

    void startRunning();
    void stopRunning();
    bool isRunning() const;

    void beginConfiguration();
    void commitConfiguration();
    // False (nothing changes) when there is already an input.
    bool canAddInput(const std::shared_ptr<CaptureDevice>& device) const;
    void addInput(const std::shared_ptr<CaptureDevice>& device);
    void removeInput(const std::shared_ptr<CaptureDevice>& device);
    std::shared_ptr<CaptureDevice> input() const;

    void captureStillImageAsynchronously(StillImageHandler handler) const;

private:
    mutable std::mutex mutex_;
    std::shared_ptr<CaptureDevice> input_;
    bool running_ = false;
};

} // namespace platform
