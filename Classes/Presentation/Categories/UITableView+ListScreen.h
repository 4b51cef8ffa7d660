#pragma once

#include "Kit/KVBPullToRefresh/UIScrollView+RefreshControls.h"
#include "Platform/UI/TableView.h"

#include <memory>

// What the list screens do with their table: the paged ones' pull-to-refresh and infinite-scroll
// controls tell the screen's output, and the screen stops and enables them; the way back to the
// top. Nothing happens without a table.
namespace ListScreen {

// The controls hold the screen weakly; a screen without an output hears nothing.
template <class Screen>
void addLoadingControls(platform::TableView& tableView, const std::weak_ptr<Screen>& screen) {
    RefreshControls::addPullToRefreshWithActionHandler(tableView, [screen] {
        if (auto shown = screen.lock(); shown && shown->output)
            shown->output->didTriggerPullToRefreshEvent();
    });
    RefreshControls::addInfiniteScrollingWithActionHandler(tableView, [screen] {
        if (auto shown = screen.lock(); shown && shown->output)
            shown->output->didTriggerInfiniteScrollEvent();
    });
}

void endPullToRefresh(const std::shared_ptr<platform::TableView>& tableView);
void endInfiniteScrolling(const std::shared_ptr<platform::TableView>& tableView);
void setInfiniteScrollingEnabled(const std::shared_ptr<platform::TableView>& tableView,
                                 bool enabled);
// The first row of the first section at the top; nothing without a row.
void scrollToFirstRow(const std::shared_ptr<platform::TableView>& tableView, bool animated);

} // namespace ListScreen
