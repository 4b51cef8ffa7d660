/*
 * Models the access request row as plain state plus a callback, with no reference to the cell it
 * fills. The owner sets the fields and the table reads them through configureCell, so changing a
 * field alone leaves a visible row as it was until it is reloaded.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/View/Cells/QVSyndicateContentBaseTableViewCellItem.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Control;
}

// The access request: enabled, spinning while the request runs, or disabled once pending.
class QVSyndicateContentAccessRequestTableViewCellItem final
    : public QVSyndicateContentBaseTableViewCellItem,
      public std::enable_shared_from_this<QVSyndicateContentAccessRequestTableViewCellItem> {
public:
    static constexpr double kHeight = 68;

    std::string title;
    bool enabled = false;
    // Takes precedence over enabled: while true, the button spins and takes no taps, whatever
    // enabled says.
    bool loaderEnabled = false;
    std::function<void()> buttonPressedBlock;

    // Used both to register and to dequeue the cell, so the two can't drift apart.
    std::string cellReuseIdentifier() const override {
        return "QVSyndicateContentAccessRequestTableViewCell";
    }
    double heightForTableView(platform::TableView&) override { return kHeight; }
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
    void buttonPressed(const std::shared_ptr<platform::Control>& sender);
};
