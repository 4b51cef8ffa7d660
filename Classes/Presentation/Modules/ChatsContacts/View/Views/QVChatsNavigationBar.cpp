/*
 * Measures a navigation controller's fake bar and runs changes in step with its show and hide
 * animation. The functions keep no state: switchSearchMode prepares the search strip and then goes
 * through animate, which blocks touches, runs the blocks and lays out the bar before the screen.
 */
#include "Classes/Presentation/Modules/ChatsContacts/View/Views/QVChatsNavigationBar.h"

#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVFakeNavigationBarView.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVNavigationController.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Views/QVChatsContactsSearchView.h"
#include "Platform/Device/Application.h"
#include "Platform/UI/NavigationController.h"

double
QVChatsNavigationBar::fakeBarBottom(const std::shared_ptr<QVNavigationController>& navigation,
                                    const std::shared_ptr<const platform::View>& screenView) {
    // Converts the bar's lower left corner into the screen's coordinates. A bar 64 high at the top
    // of the window gives 64 for a view that starts at the window's top, and 0 for one that starts
    // 64 lower.
    if (!navigation || !screenView) return 0;
    auto fake = navigation->fakeNavigationBarView();
    return fake->convertPointToView({0, Frame::height(*fake)}, screenView).y;
}

void QVChatsNavigationBar::animate(const std::shared_ptr<QVNavigationController>& navigation,
                                   Block layoutScreen, Block animations, Completion completion) {
    auto application = platform::Application::shared();
    // Paired with the end call in the completion below; the calls nest, so each begin needs its
    // own end or touches stay blocked for the whole application.
    application->beginIgnoringInteractionEvents();
    std::weak_ptr<QVNavigationController> weakNavigation = navigation;
    platform::View::animate(
        platform::UINavigationControllerHideShowBarDuration,
        [weakNavigation, layoutScreen = std::move(layoutScreen),
         animations = std::move(animations)] {
            // The order matters: the navigation controller is laid out after the changes and
            // before the screen, so a screen that measures the fake bar in its layout sees the
            // bar's new position.
            if (animations) animations();
            if (auto shown = weakNavigation.lock()) {
                shown->view()->setNeedsLayout();
                shown->view()->layoutIfNeeded();
            }
            if (layoutScreen) layoutScreen();
        },
        [application, completion = std::move(completion)](bool finished) {
            application->endIgnoringInteractionEvents();
            if (completion) completion(finished);
        });
}

void QVChatsNavigationBar::switchSearchMode(
    const std::shared_ptr<QVNavigationController>& navigation,
    const std::shared_ptr<QVChatsContactsSearchView>& searchView, bool enabled, Block layoutScreen,
    Block configurations, Block animations, Completion completion) {
    // Flips Cancel's hidden flag before the animation starts, so the layout forced inside it
    // already works towards the new mode.
    searchView->setSearchModeEnabled(enabled);
    if (configurations) configurations();
    std::weak_ptr<QVNavigationController> weakNavigation = navigation;
    animate(
        navigation, std::move(layoutScreen),
        [weakNavigation, searchView, animations = std::move(animations), enabled] {
            if (animations) animations();
            // The local pointer keeps the navigation controller alive while its bar is used
            // through a raw pointer; if it has gone, null makes the strip change alone.
            auto shown = weakNavigation.lock();
            searchView->showSearchModeAppearance(
                enabled, shown ? shown->fakeNavigationBarView().get() : nullptr);
        },
        std::move(completion));
}
