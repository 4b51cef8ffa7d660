/*
 * Assembles a panel with its table and the manager that fills it, then passes each new item list
 * to that manager as a single section. The factory has to be used: an object made directly has
 * null table and manager pointers, which setItems and layoutSubviews dereference.
 */
#include "Classes/Presentation/CommonViews/TablePickerView/QVTablePickerView.h"

#include "Classes/Presentation/CommonViews/TablePickerView/QVTablePickerViewItem.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewSeparatorStyle.h"

std::shared_ptr<QVTablePickerView> QVTablePickerView::create(const platform::Rect& frame) {
    auto view = std::make_shared<QVTablePickerView>();
    view->setFrame(frame);
    view->setBackgroundColor(platform::Color::whiteColor());
    view->layer()->setCornerRadius(4);
    view->layer()->setShadowColor(platform::Color::blackColor());
    view->layer()->setShadowOpacity(0.5);
    view->layer()->setShadowRadius(2);
    view->layer()->setShadowOffset({0, 2});
    view->tableView_ = std::make_shared<platform::TableView>();
    view->tableView_->setSeparatorStyle(platform::TableViewSeparatorStyle::None);
    view->tableView_->setBackgroundColor(platform::Color::clearColor());
    view->tableView_->setTableFooterView(std::make_shared<platform::View>());
    view->addSubview(view->tableView_);
    view->tableViewManager_ = KVBTableViewManager::createWithTableView(view->tableView_);
    return view;
}

void QVTablePickerView::setItems(std::vector<std::shared_ptr<QVTablePickerViewItem>> items) {
    items_ = std::move(items);
    tableView_->setContentOffset({0, 0});
    // Reads from items_ because the parameter has just been moved from. The copied pointers share
    // the items, and an empty list still yields one section, without cells.
    KVBTableViewManager::CellItems cellItems(items_.begin(), items_.end());
    tableViewManager_->setSectionItems(
        {std::make_shared<KVBTableViewSectionItem>(std::move(cellItems))});
}

void QVTablePickerView::layoutSubviews() {
    platform::View::layoutSubviews();
    // Uses bounds, not frame: a panel placed at (20, 300) would otherwise shift its table by that
    // much again.
    tableView_->setFrame(bounds());
}
