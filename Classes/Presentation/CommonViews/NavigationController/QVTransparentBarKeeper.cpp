/*
 * Makes a navigation bar see-through for one screen and gives it back its former look.
 * makeTransparent records the bar's images, colours and translucency before it changes them.
 * found_ doubles as the flag that the bar is now transparent: screenWillAppear does nothing while
 * it is set, and screenWillDisappear restores from it and clears it, so the next appearance
 * records afresh.
 */
#include "Classes/Presentation/CommonViews/NavigationController/QVTransparentBarKeeper.h"

#include "Classes/Presentation/Categories/UINavigationController+Transparent.h"
#include "Platform/UI/BarMetrics.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationController.h"

void QVTransparentBarKeeper::makeTransparent(
    const std::shared_ptr<platform::NavigationController>& navigation) {
    if (!navigation) return;
    if (navigation_.lock() != navigation) found_.reset();
    navigation_ = navigation;
    // A second call while the bar is transparent must not record again, or the transparent look
    // would become the one to restore.
    if (!found_) {
        const auto& bar = navigation->navigationBar();
        found_ = Look{bar->backgroundImageForBarMetrics(platform::BarMetrics::Default),
                      bar->shadowImage(), bar->isTranslucent(), bar->backgroundColor(),
                      navigation->view()->backgroundColor()};
    }
    TransparentNavigation::makeNavigationBarTransparent(navigation);
}

void QVTransparentBarKeeper::screenWillAppear() {
    if (found_) return;
    if (auto navigation = navigation_.lock()) makeTransparent(navigation);
}

void QVTransparentBarKeeper::screenWillDisappear() {
    auto navigation = navigation_.lock();
    if (!navigation || !found_) return;
    const auto& bar = navigation->navigationBar();
    bar->setBackgroundImageForBarMetrics(found_->backgroundImage, platform::BarMetrics::Default);
    bar->setShadowImage(found_->shadowImage);
    bar->setTranslucent(found_->translucent);
    bar->setBackgroundColor(found_->barColor);
    navigation->view()->setBackgroundColor(found_->containerColor);
    found_.reset();
}
