#pragma once

#include <memory>
#include <mutex>
#include <string>

namespace platform {

// Facts about the application and the device it runs on, as the bundle and the device would
// give them. Settable so tests can pin them. Thread-safe.
class ApplicationInfo {
public:
    static std::shared_ptr<ApplicationInfo> shared();

    // Values of "CFBundleShortVersionString", "CFBundleVersion", "CFBundleDisplayName" and
    // "CFBundleIdentifier".
    std::string shortVersionString() const;
    void setShortVersionString(std::string value);
    std::string bundleVersion() const;
    void setBundleVersion(std::string value);
    std::string displayName() const;
    void setDisplayName(std::string value);
    std::string bundleIdentifier() const;
    void setBundleIdentifier(std::string value);

    std::string systemName() const;
    void setSystemName(std::string value);
    std::string systemVersion() const;
    void setSystemVersion(std::string value);
    // The name the owner gave the device.
    std::string deviceName() const;
    void setDeviceName(std::string value);
    std::string model() const;
    void setModel(std::string value);

    // The main screen in points, with its pixels per point.
    double screenWidth() const;
    double screenHeight() const;
    double screenScale() const;
    void setScreen(double width, double height, double scale);
    double statusBarHeight() const;
    void setStatusBarHeight(double value);

    // Puts every fact back to its default.
    void reset();

private:
    struct Facts {
        std::string shortVersionString = "1.0";
        std::string bundleVersion = "1";
        std::string displayName = "Quovana";
        std::string bundleIdentifier = "com.quovana.Quovana";
        std::string systemName = "iOS";
        std::string systemVersion = "8.2";
        std::string deviceName = "iPhone";
        std::string model = "iPhone";
        double screenWidth = 375;
        double screenHeight = 667;
        double screenScale = 2;
        double statusBarHeight = 20;
    };

    template <class T> T get(T Facts::*fact) const {
        std::lock_guard lock(mutex_);
        return facts_.*fact;
    }
    template <class T> void set(T Facts::*fact, T value) {
        std::lock_guard lock(mutex_);
        facts_.*fact = std::move(value);
    }

    mutable std::mutex mutex_;
    Facts facts_;
};

} // namespace platform
