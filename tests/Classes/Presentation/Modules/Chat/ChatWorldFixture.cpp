#include "tests/Classes/Presentation/Modules/Chat/ChatWorldFixture.h"

#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVSwipeableTableViewCell.h"
#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVTableViewCellScrollView.h"
#include "Classes/Presentation/Modules/TabBar/View/QVTabBarViewController.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TabBar.h"
#include "Platform/UI/TabBarButton.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/Window.h"
#include "tests/support/MainLoop.h"

namespace chattest {

std::shared_ptr<QVTabBarViewController> ChatWorldFixture::openTabBar() {
    if (!openSettingsTab()) return nullptr;
    tabs = std::dynamic_pointer_cast<QVTabBarViewController>(topController());
    return tapTab(0) ? tabs : nullptr;
}

std::shared_ptr<platform::ViewController> ChatWorldFixture::tapTab(size_t index) {
    if (!tabs || index >= tabs->tabBar()->itemViews().size()) return nullptr;
    mainWindow->layoutIfNeeded();
    if (!tap(tabs->tabBar()->itemViews()[index])) return nullptr;
    return tabs->selectedViewController();
}

std::shared_ptr<platform::ViewController> ChatWorldFixture::presentedTop() const {
    std::shared_ptr<platform::ViewController> top = tabs;
    while (top && top->presentedViewController())
        top = top->presentedViewController();
    if (auto navigation = std::dynamic_pointer_cast<platform::NavigationController>(top))
        return navigation->topViewController();
    return top;
}

bool ChatWorldFixture::tapRow(const std::shared_ptr<platform::TableView>& table,
                              const platform::IndexPath& path) {
    table->scrollToRowAtIndexPathAtScrollPositionAnimated(
        path, platform::TableViewScrollPosition::Middle, false);
    table->layoutIfNeeded();
    auto cell = table->cellForRowAtIndexPath(path);
    return cell && tap(cell);
}

bool ChatWorldFixture::tapSwipeButton(const std::shared_ptr<platform::TableView>& table,
                                      const platform::IndexPath& path, int64_t tag) {
    table->scrollToRowAtIndexPathAtScrollPositionAnimated(
        path, platform::TableViewScrollPosition::Middle, false);
    table->layoutIfNeeded();
    auto cell =
        std::dynamic_pointer_cast<QVSwipeableTableViewCell>(table->cellForRowAtIndexPath(path));
    if (!cell) return false;
    // The buttons on the right open by a drag to the left, those on the left by one to the right.
    const bool right = tag < 200;
    auto scroll = cell->scrollView();
    if (!scroll->beginDrag({cell->bounds().size.width / 2, cell->bounds().size.height / 2}))
        return false;
    for (int step = 0; step < 10; ++step)
        scroll->dragBy({right ? -25.0 : 25.0, 0});
    scroll->endDrag({0, 0});
    waitFor([&] { return !scroll->isDecelerating(); });
    presentationtest::drainMainQueue();
    for (const auto& button : right ? cell->rightButtons() : cell->leftButtons()) {
        if (button->tag() == tag) return tap(button);
    }
    return false;
}

} // namespace chattest
