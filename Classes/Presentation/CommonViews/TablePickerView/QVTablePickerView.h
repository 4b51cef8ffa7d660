#pragma once

#include "Platform/UI/View.h"

#include <memory>
#include <vector>

namespace platform {
class TableView;
}

class KVBTableViewManager;
class QVTablePickerViewItem;

// The suggestion list that drops out of a text field: a white, rounded, shadowed panel over a
// plain table. Every new list of items replaces the old one and starts at the top; the screen
// shows, hides and places the panel. Main thread only. Create with create().
class QVTablePickerView final : public platform::View {
public:
    static std::shared_ptr<QVTablePickerView> create(const platform::Rect& frame = {});

    const std::shared_ptr<platform::TableView>& tableView() const { return tableView_; }
    const std::shared_ptr<KVBTableViewManager>& tableViewManager() const {
        return tableViewManager_;
    }
    const std::vector<std::shared_ptr<QVTablePickerViewItem>>& items() const { return items_; }
    void setItems(std::vector<std::shared_ptr<QVTablePickerViewItem>> items);

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::TableView> tableView_;
    std::shared_ptr<KVBTableViewManager> tableViewManager_;
    std::vector<std::shared_ptr<QVTablePickerViewItem>> items_;
};
