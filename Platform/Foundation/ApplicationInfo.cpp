/*
 * Keeps one set of facts for the whole process behind a mutex. The getters and the setters of a
 * single fact name it by a pointer to member and leave the locking to the get and set templates.
 * setScreen and reset change several facts and take the lock themselves. Values are handed out as
 * copies, so a string a caller holds is untouched by a later change.
 */
#include "Platform/Foundation/ApplicationInfo.h"

namespace platform {

std::shared_ptr<ApplicationInfo> ApplicationInfo::shared() {
    // Never destroyed: the network and image workers read it, and may still be working while the
    // process exits and destroys its statics.
    static const auto* info =
        new std::shared_ptr<ApplicationInfo>(std::make_shared<ApplicationInfo>());
    // The caller gets a further reference; the one behind info is never released, so the count
    // cannot fall to zero.
    return *info;
}

std::string ApplicationInfo::shortVersionString() const {
    return get(&Facts::shortVersionString);
}

// Taken by value and moved on, so a temporary string reaches the facts without being copied.
void ApplicationInfo::setShortVersionString(std::string value) {
    set(&Facts::shortVersionString, std::move(value));
}

std::string ApplicationInfo::bundleVersion() const {
    return get(&Facts::bundleVersion);
}

void ApplicationInfo::setBundleVersion(std::string value) {
    set(&Facts::bundleVersion, std::move(value));
}

std::string ApplicationInfo::displayName() const {
    return get(&Facts::displayName);
}

void ApplicationInfo::setDisplayName(std::string value) {
    set(&Facts::displayName, std::move(value));
}

std::string ApplicationInfo::bundleIdentifier() const {
    return get(&Facts::bundleIdentifier);
}

void ApplicationInfo::setBundleIdentifier(std::string value) {
    set(&Facts::bundleIdentifier, std::move(value));
}

std::string ApplicationInfo::systemName() const {
    return get(&Facts::systemName);
}

void ApplicationInfo::setSystemName(std::string value) {
    set(&Facts::systemName, std::move(value));
}

std::string ApplicationInfo::systemVersion() const {
    return get(&Facts::systemVersion);
}

void ApplicationInfo::setSystemVersion(std::string value) {
    set(&Facts::systemVersion, std::move(value));
}

std::string ApplicationInfo::deviceName() const {
    return get(&Facts::deviceName);
}

void ApplicationInfo::setDeviceName(std::string value) {
    set(&Facts::deviceName, std::move(value));
}

std::string ApplicationInfo::model() const {
    return get(&Facts::model);
}

void ApplicationInfo::setModel(std::string value) {
    set(&Facts::model, std::move(value));
}

// The three screen getters lock separately, so a setScreen on another thread can fall between
// reading the width and reading the height.
double ApplicationInfo::screenWidth() const {
    return get(&Facts::screenWidth);
}

double ApplicationInfo::screenHeight() const {
    return get(&Facts::screenHeight);
}

double ApplicationInfo::screenScale() const {
    return get(&Facts::screenScale);
}

void ApplicationInfo::setScreen(double width, double height, double scale) {
    // One lock covers all three, so two callers cannot leave the width of one beside the height of
    // the other. Calling set() from here would lock the same mutex twice, which std::mutex does
    // not allow.
    std::lock_guard lock(mutex_);
    facts_.screenWidth = width;
    facts_.screenHeight = height;
    facts_.screenScale = scale;
}

double ApplicationInfo::statusBarHeight() const {
    return get(&Facts::statusBarHeight);
}

void ApplicationInfo::setStatusBarHeight(double value) {
    set(&Facts::statusBarHeight, value);
}

void ApplicationInfo::reset() {
    std::lock_guard lock(mutex_);
    // A fresh Facts brings back the defaults written in the struct, such as a screen width of 375,
    // so a new fact with a default is covered too.
    facts_ = Facts();
}

} // namespace platform
