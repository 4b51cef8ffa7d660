/*
 * Builds and lays out a search strip whose Cancel button slides in and out with search mode. The
 * button's hidden flag is the only record of the mode, and layoutSubviews reads it to place both
 * the bar and the button. A host calls attachToHost once, then setSearchModeEnabled to flip the
 * flag and, inside an animation, showSearchModeAppearance, which forces the layout that makes the
 * change visible.
 */
#include "Classes/Presentation/Modules/ChatsContacts/View/Views/QVChatsContactsSearchView.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVFakeNavigationBarView.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/SearchBar.h"
#include "Platform/UI/TextField.h"
#include "Platform/UI/VisualEffectView.h"

QVChatsContactsSearchView::QVChatsContactsSearchView(const platform::Rect& frame)
    : platform::View(frame), searchBar_(std::make_shared<platform::SearchBar>()),
      cancelButton_(std::make_shared<platform::Button>()),
      bottomLineView_(std::make_shared<platform::View>()) {
    searchBar_->setPlaceholder(QVLocalizedString("Search"));
    restyleSearchBar(*searchBar_);
    addSubview(searchBar_);
    cancelButton_->titleLabel()->setFont(platform::Font::systemFontOfSize(18));
    cancelButton_->setTitleColor(ApplicationColors::qv_darkSkyBlueColor(),
                                 platform::ControlState::Normal);
    cancelButton_->setTitleColor(ApplicationColors::qv_darkSkyBlueColor().withAlpha(0.5),
                                 platform::ControlState::Highlighted);
    cancelButton_->setTitle(QVLocalizedString("Cancel"), platform::ControlState::Normal);
    cancelButton_->sizeToFit();
    cancelButton_->setHidden(true);
    // Set after sizeToFit, which would otherwise put back the title's own height; the fitted width
    // is kept for the layout.
    Frame::setHeight(*cancelButton_, 50);
    addSubview(cancelButton_);
    bottomLineView_->setBackgroundColor(platform::Color::fromRGB(178, 178, 178));
    addSubview(bottomLineView_);
}

void QVChatsContactsSearchView::restyleSearchBar(platform::SearchBar& searchBar) {
    // The background view can be missing, in which case there is nothing to fade.
    if (auto background = searchBar.backgroundView()) background->setAlpha(0);
    searchBar.searchTextField()->setBackgroundColor(ApplicationColors::qv_black9Color());
}

void QVChatsContactsSearchView::attachToHost(const std::weak_ptr<platform::SearchBarDelegate>& host,
                                             std::function<void()> cancel) {
    searchBar_->setBackgroundColor(platform::Color::whiteColor());
    searchBar_->setDelegate(host);
    // Matches the look outside search mode, where showSearchModeAppearance also gives the line an
    // alpha of 0.
    bottomLineView_->setAlpha(0);
    std::weak_ptr<platform::SearchBar> bar = searchBar_;
    // The button keeps this handler, so it holds the bar weakly, and a `cancel` that captured the
    // strip or its owner strongly would form a cycle. The text is cleared before `cancel` runs, so
    // the host finds an empty bar.
    cancelButton_->addTarget(
        nullptr, "searchCancelButtonPressed:",
        [bar, cancel = std::move(cancel)](const std::shared_ptr<platform::Control>&) {
            if (auto shown = bar.lock()) {
                shown->setText("");
                shown->resignFirstResponder();
            }
            if (cancel) cancel();
        },
        platform::ControlEvents::TouchUpInside);
}

// Asks for no layout itself, so the frames stay as they are until showSearchModeAppearance lays
// the strip out within the animation.
void QVChatsContactsSearchView::setSearchModeEnabled(bool enabled) {
    cancelButton_->setHidden(!enabled);
    if (enabled) return;
    searchBar_->setText("");
    searchBar_->resignFirstResponder();
}

void QVChatsContactsSearchView::showSearchModeAppearance(bool enabled,
                                                         QVFakeNavigationBarView* fakeBar) {
    // Without a fake bar only the strip changes. Otherwise the opaque background and the blur swap
    // places, one at alpha 1 while the other is at 0.
    if (fakeBar) {
        fakeBar->backgroundView()->setAlpha(enabled ? 1 : 0);
        fakeBar->blurView()->setAlpha(enabled ? 0 : 1);
        fakeBar->bottomLineView()->setAlpha(enabled ? 0 : 1);
    }
    setBackgroundColor(enabled ? platform::Color::whiteColor() : platform::Color::clearColor());
    bottomLineView_->setAlpha(enabled ? 1 : 0);
    // Laying out at once, not in the next pass, puts the frame changes inside the caller's
    // animation, so Cancel slides instead of jumping.
    setNeedsLayout();
    layoutIfNeeded();
}

// With a strip of 320 by 60, the bar starts at 8, 15 and is 30 high. Outside search mode Cancel
// waits at x 320, just past the right edge, and the bar is 304 wide. In search mode a Cancel 60
// wide ends at 312 and starts at 252, so the bar runs from 8 to 252. The button is placed first
// because the bar ends where it begins.
void QVChatsContactsSearchView::layoutSubviews() {
    platform::View::layoutSubviews();
    const platform::Size size = bounds().size;
    searchBar_->setFrame({8, 15, 0, size.height - 30});
    Frame::setCenterY(*cancelButton_, size.height / 2);
    if (cancelButton_->isHidden()) {
        Frame::setLeft(*cancelButton_, size.width);
        Frame::setWidth(*searchBar_, size.width - 16);
    } else {
        Frame::setRightForFixedWidth(*cancelButton_, size.width - 8);
        Frame::setRightForFixedLeft(*searchBar_, Frame::left(*cancelButton_));
    }
    bottomLineView_->setFrame({0, size.height - 1, size.width, 1});
}
