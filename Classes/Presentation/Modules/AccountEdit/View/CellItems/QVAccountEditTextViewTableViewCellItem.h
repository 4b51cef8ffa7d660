#pragma once

#include "Classes/Presentation/Modules/AccountEdit/View/CellItems/QVAccountEditBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVAccountEditTextViewTableViewCellDelegate.h"

#include <cstddef>
#include <functional>

// A titled multi-line text row. Edits go to valueChangedBlock only: the host keeps the text.
class QVAccountEditTextViewTableViewCellItem final
    : public QVAccountEditBaseTableViewCellItem,
      public QVAccountEditTextViewTableViewCellDelegate {
public:
    using ValueBlock = std::function<void(const std::string& value)>;

    ValueBlock valueChangedBlock;
    // The most characters the row takes, as the server bounds it; 0 bounds it not.
    size_t maximumCharacters = 0;

    static std::string cellReuseIdentifier();

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;

    void accountEditTextViewTableViewCellDidChangeValueTo(QVAccountEditTextViewTableViewCell& cell,
                                                          const std::string& newValue) override;
};
