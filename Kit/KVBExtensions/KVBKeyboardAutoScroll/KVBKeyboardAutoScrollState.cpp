/*
 * Makes room for the keyboard in a scroll view by reacting to the platform's show and hide
 * notifications. A registry keyed by scroll view address hands out one state object per view, and
 * switching that state on registers its two handlers. The show handler saves the view's settings,
 * measures the overlap in window coordinates, then changes insets and offset; the hide handler
 * puts the saved settings back. Both share keyboardHidden_, which tells whether the saved values
 * are in use.
 */
#include "Kit/KVBExtensions/KVBKeyboardAutoScroll/KVBKeyboardAutoScrollState.h"

#include "Kit/KVBExtensions/KVBKeyboardAutoScroll/UIScrollView+KVBKeyboardAutoScroll.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/NotificationNames.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/UI/Rect.h"
#include "Platform/UI/ScrollView.h"

#include <algorithm>
#include <map>

namespace {

// Each scroll view's state; an entry whose scroll view has gone is dropped at the next look-up,
// and its keyboard registrations with it.
std::map<const platform::ScrollView*, std::shared_ptr<KVBKeyboardAutoScrollState>>& registry() {
    static std::map<const platform::ScrollView*, std::shared_ptr<KVBKeyboardAutoScrollState>>
        states;
    return states;
}

// A view's frame in window coordinates; the empty rectangle at the origin without a superview.
platform::Rect windowFrame(const platform::View& view) {
    auto superview = view.superview();
    return superview ? superview->convertRectToView(view.frame(), nullptr) : platform::Rect::zero();
}

} // namespace

std::shared_ptr<KVBKeyboardAutoScrollState>
KVBKeyboardAutoScrollState::of(platform::ScrollView& scrollView) {
    QV_ASSERT_MAIN_THREAD();
    auto& states = registry();
    // Purging comes before the look-up because a new scroll view may be allocated at the address
    // of one that has gone and would otherwise inherit its state.
    std::erase_if(states, [](const auto& entry) { return entry.second->scrollView_.expired(); });
    auto& entry = states[&scrollView];
    // The look-up inserts a null entry for an unknown view, which is filled here. The state holds
    // the view weakly, so the registry does not keep it alive.
    if (!entry)
        entry = std::make_shared<KVBKeyboardAutoScrollState>(
            std::static_pointer_cast<platform::ScrollView>(scrollView.sharedView()));
    return entry;
}

KVBKeyboardAutoScrollState::KVBKeyboardAutoScrollState(
    const std::shared_ptr<platform::ScrollView>& scrollView)
    : scrollView_(scrollView) {}

void KVBKeyboardAutoScrollState::setAutoScrollEnable(bool enable) {
    // Only a change of the switch acts, so enabling twice leaves the existing registrations in
    // place.
    if (enable && !autoScrollEnable_) {
        auto& center = platform::NotificationCenter::defaultCenter();
        // The state outlives neither its registrations nor the scroll view it serves.
        willShowObserver_ = center.addObserver(
            platform::UIKeyboardWillShowNotification, nullptr,
            [this](const platform::Notification& note) { keyboardWillShowNotification(note); });
        willHideObserver_ = center.addObserver(
            platform::UIKeyboardWillHideNotification, nullptr,
            [this](const platform::Notification& note) { keyboardWillHideNotification(note); });
    } else if (!enable && autoScrollEnable_) {
        willShowObserver_.reset();
        willHideObserver_.reset();
    }
    autoScrollEnable_ = enable;
}

void KVBKeyboardAutoScrollState::keyboardWillShowNotification(
    const platform::Notification& notification) {
    auto scrollView = scrollView_.lock();
    if (!scrollView) return;
    // A show can arrive again while the keyboard is up, for instance when its height changes.
    // Saving then would record the raised insets as the ones to restore.
    if (keyboardHidden_) {
        currentlyScrollEnabled_ = scrollView->isScrollEnabled();
        currentInsets_ = scrollView->contentInset();
        currentScrollIndicatorInsets_ = scrollView->scrollIndicatorInsets();
    }
    keyboardHidden_ = false;
    auto frameEntry = notification.userInfo.find(platform::UIKeyboardFrameEndUserInfoKey);
    if (frameEntry == notification.userInfo.end()) return;
    const auto* keyboard = std::any_cast<platform::Rect>(&frameEntry->second);
    if (!keyboard) return;

    platform::Rect covered = windowFrame(*scrollView);
    if (bottomView) {
        auto superview = scrollView->superview();
        covered = superview ? superview->convertRectToView(bottomView->frame(), nullptr)
                            : platform::Rect::zero();
    }
    // With the covered view ending at 800 and the keyboard starting at 500, the overlap is 300;
    // zero or less means nothing is hidden.
    const double overlap = covered.maxY() - keyboard->minY();
    if (overlap <= 0) return;

    auto responder = KVBKeyboardAutoScroll::firstResponderViewInView(scrollView);
    const platform::Rect field = responder ? windowFrame(*responder) : platform::Rect::zero();
    // Scrolling is switched on even where the owner had it off; hiding the keyboard restores the
    // saved value.
    scrollView->setScrollEnabled(true);
    platform::EdgeInsets inset = scrollView->contentInset();
    inset.bottom = overlap;
    scrollView->setContentInset(inset);
    const double top = scrollView->contentInset().top;
    const double offsetY = scrollView->contentOffset().y;
    // A field starting at 40 under a top inset of 64 lowers the offset by 24, which brings it down
    // to 64.
    if (field.minY() - top < 0) {
        scrollView->setContentOffset({0, offsetY - (top - field.minY())});
    } else if (const double gap = keyboard->minY() - field.maxY(); gap < 0) {
        // A field from 520 to 560 with the keyboard at 500 and a top inset of 64 moves up by 60.
        // One from 100 to 560 moves only 36, so that its top stays below the inset.
        scrollView->setContentOffset({0, offsetY + std::min(-gap, field.minY() - top)});
    }
    platform::EdgeInsets indicators = scrollView->scrollIndicatorInsets();
    indicators.bottom = overlap;
    scrollView->setScrollIndicatorInsets(indicators);
}

void KVBKeyboardAutoScrollState::keyboardWillHideNotification(const platform::Notification&) {
    auto scrollView = scrollView_.lock();
    if (!scrollView) return;
    // Without a show before it, a hide has no saved values to restore, and the defaults would
    // overwrite the view's own settings.
    if (!keyboardHidden_) {
        scrollView->setContentInset(currentInsets_);
        scrollView->setScrollIndicatorInsets(currentScrollIndicatorInsets_);
        scrollView->setScrollEnabled(currentlyScrollEnabled_);
    }
    keyboardHidden_ = true;
}
