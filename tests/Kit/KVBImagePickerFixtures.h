#pragma once

#include "Platform/Device/Camera.h"
#include "Platform/Device/Device.h"
#include "Platform/Device/PhotoAsset.h"
#include "Platform/Device/PhotoLibrary.h"
#include "Platform/UI/Image.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kittest {

// A width x height picture of one grey.
inline platform::Image plainPicture(int width, int height, uint8_t grey = 200) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, grey);
    return *platform::Image::withPixels(width, height, std::move(rgba));
}

// A photo (or, by type, a video) taken `secondsAfter` seconds after a fixed moment.
inline std::shared_ptr<platform::PhotoAsset>
libraryPhoto(const std::string& id, int secondsAfter, int width = 40, int height = 30,
             platform::PhotoAssetMediaType type = platform::PhotoAssetMediaType::Image) {
    return std::make_shared<platform::PhotoAsset>(
        id, type, QVDate(std::chrono::seconds(1'700'000'000 + secondsAfter)),
        plainPicture(width, height));
}

// Runs the main loop until the condition holds, failing the test when the bound passes first.
inline void waitUntil(const std::function<bool()>& condition) {
    ASSERT_TRUE(qvtest::runMainLoopUntil(condition));
}

// The camera and the photo library as the platform leaves them, the library readable, the
// device upright; reset again afterwards.
class PickerTest : public testing::Test {
protected:
    PickerTest() {
        resetDevices();
        platform::PhotoLibrary::shared().setAuthorizationStatus(
            platform::MediaAuthorizationStatus::Authorized);
        platform::Camera::shared().setAuthorizationStatus(
            platform::MediaAuthorizationStatus::Authorized);
    }
    ~PickerTest() override { resetDevices(); }

    static void resetDevices() {
        platform::PhotoLibrary::shared().reset();
        platform::Camera::shared().reset();
        platform::Device::currentDevice()->simulateOrientation(
            platform::DeviceOrientation::Portrait);
    }
};

} // namespace kittest
