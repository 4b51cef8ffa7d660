#pragma once

#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatBaseTableViewCellSizing.h"
#include "Kit/KVBExtensions/KVBClassName.h"
#include "Platform/UI/TableView.h"

#include <string>
#include <typeinfo>

// A message row item of `Base` that shows its message in a `Cell`: registers and dequeues that
// class under its name and asks it for the row height.
template <class Cell, class Base> class QVChatCellItemWithCell : public Base {
public:
    std::string cellReuseIdentifier() const override { return KVBClassName(typeid(Cell)); }

    void registerCellForTableView(platform::TableView& tableView) override {
        tableView.registerClassForCellReuseIdentifier<Cell>(cellReuseIdentifier());
    }

protected:
    double cellHeightForWidth(double width) const override {
        return QVChatBaseTableViewCellSizing<Cell>::
            cellHeightWithContentShowingDateShowingSenderConstrainedToWidth(
                this->messageText(), this->shouldShowStatus, this->shouldShowSender, width);
    }
};
