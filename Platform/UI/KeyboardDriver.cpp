/*
 * Keeps the one shared keyboard state and announces its changes as notifications. Showing and
 * hiding follow the same steps: work out both frames, change the state, raise generation_, post
 * the will-notification, then queue the did-notification. Observers of the will-notification
 * therefore already read the new state from the driver.
 */
#include "Platform/UI/KeyboardDriver.h"

#include "Platform/Foundation/ApplicationInfo.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/NotificationNames.h"
#include "Platform/Foundation/QVAssert.h"

#include <any>
#include <map>
#include <string>

namespace platform {

KeyboardDriver& KeyboardDriver::shared() {
    static KeyboardDriver driver;
    return driver;
}

Rect KeyboardDriver::shownFrame() const {
    const auto info = ApplicationInfo::shared();
    return {0, info->screenHeight() - height_, info->screenWidth(), height_};
}

Rect KeyboardDriver::hiddenFrame() const {
    const auto info = ApplicationInfo::shared();
    return {0, info->screenHeight(), info->screenWidth(), height_};
}

Rect KeyboardDriver::frame() const {
    // The stored frame is used, so a new height counts only from the next show. On a screen 800
    // high, height 216 puts the top at 584; after setHeight(300), the next show goes from 584 to
    // 500.
    return visible_ ? shownFrame_ : hiddenFrame();
}

void KeyboardDriver::post(const char* name, const Rect& begin, const Rect& end) const {
    std::map<std::string, std::any> userInfo{
        {UIKeyboardFrameBeginUserInfoKey, begin},
        {UIKeyboardFrameEndUserInfoKey, end},
        {UIKeyboardAnimationDurationUserInfoKey, kAnimationDuration},
        {UIKeyboardAnimationCurveUserInfoKey, kAnimationCurve},
    };
    NotificationCenter::defaultCenter().post(name, {}, nullptr, std::move(userInfo));
}

void KeyboardDriver::show(const std::shared_ptr<Responder>& responder) {
    QV_ASSERT_MAIN_THREAD();
    const Rect begin = frame();
    const Rect end = shownFrame();
    responder_ = responder;
    visible_ = true;
    shownFrame_ = end;
    // Taken before posting, so an observer that hides the keyboard in response raises the count
    // and the queued block, finding a different number, posts nothing.
    const uint64_t generation = ++generation_;
    post(UIKeyboardWillShowNotification, begin, end);
    DispatchQueue::main()->async([this, generation, begin, end] {
        if (generation == generation_) post(UIKeyboardDidShowNotification, begin, end);
    });
}

void KeyboardDriver::hide() {
    QV_ASSERT_MAIN_THREAD();
    if (!visible_) return;
    const Rect begin = shownFrame_;
    const Rect end = hiddenFrame();
    responder_.reset();
    visible_ = false;
    const uint64_t generation = ++generation_;
    post(UIKeyboardWillHideNotification, begin, end);
    DispatchQueue::main()->async([this, generation, begin, end] {
        if (generation == generation_) post(UIKeyboardDidHideNotification, begin, end);
    });
}

void KeyboardDriver::reset() {
    visible_ = false;
    height_ = kDefaultHeight;
    responder_.reset();
    // Makes any did-notification still queued from before the reset drop out.
    ++generation_;
}

} // namespace platform
