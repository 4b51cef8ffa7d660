#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/View.h"
#include "Platform/UI/Window.h"
#include "tests/support/MainLoop.h"
#include "tests/support/ScreenWitness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kittest {

// A visible key window of 375 x 667 points with a plain root view, for the life of a test.
class ScreenWindow {
public:
    ScreenWindow()
        : window(std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667})),
          root(std::make_shared<platform::View>()) {
        window->setRootView(root);
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
    }
    ~ScreenWindow() { window->setHidden(true); }
    ScreenWindow(const ScreenWindow&) = delete;
    ScreenWindow& operator=(const ScreenWindow&) = delete;

    std::shared_ptr<platform::Window> window;
    std::shared_ptr<platform::View> root;
};

// A row showing its title in a plain cell registered under "TextCell".
class TextCellItem : public KVBTableViewCellItem {
public:
    explicit TextCellItem(std::string rowTitle, double rowHeight = 44)
        : title(std::move(rowTitle)), height(rowHeight) {}

    double heightForTableView(platform::TableView&) override { return height; }
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override {
        return tableView.dequeueReusableCellWithIdentifier("TextCell");
    }
    void registerCellForTableView(platform::TableView& tableView) override {
        tableView.registerClassForCellReuseIdentifier<platform::TableViewCell>("TextCell");
    }
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override {
        cell->textLabel()->setText(title);
    }

    std::string title;
    double height;
};

// Runs what is queued on the main queue, and what that queues, until nothing is left.
inline void drainMainQueue() {
    EXPECT_TRUE(qvtest::runMainQueueUntilEmpty());
}

} // namespace kittest
