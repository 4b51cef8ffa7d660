#pragma once

#include "Platform/UI/Layer.h"

#include <memory>

namespace platform {

class CaptureSession;

// The live picture of a capture session; its connection can be switched off to freeze it.
class CaptureVideoPreviewLayer : public Layer {
public:
    explicit CaptureVideoPreviewLayer(std::shared_ptr<CaptureSession> session)
        : session_(std::move(session)) {}

    const std::shared_ptr<CaptureSession>& session() const { return session_; }
    bool isConnectionEnabled() const { return connectionEnabled_; }
    void setConnectionEnabled(bool enabled) { connectionEnabled_ = enabled; }

private:
    std::shared_ptr<CaptureSession> session_;
    bool connectionEnabled_ = true;
};

} // namespace platform
