/*
 * Describes the photo row as data plus one callback. The host sets the fields, configureCell
 * copies them into a cell, and a tap comes back through the delegate method to the block.
 */
#pragma once

#include "Classes/Presentation/Modules/AccountEdit/View/CellItems/QVAccountEditBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVAccountEditPhotoTableViewCellDelegate.h"
#include "Platform/Foundation/URL.h"
#include "Platform/UI/Image.h"

#include <functional>
#include <optional>

// The photo row: a picked picture wins over the stored photo's address. It has no title.
class QVAccountEditPhotoTableViewCellItem final : public QVAccountEditBaseTableViewCellItem,
                                                  public QVAccountEditPhotoTableViewCellDelegate {
public:
    // The row's height before additionalBottomGap: a gap of 10 makes it 154.
    static constexpr double kHeight = 144;

    // Empty until a picture is picked; while it is set, imageURL is not loaded.
    std::optional<platform::Image> image;
    std::optional<platform::URL> imageURL;
    std::function<void()> photoSelectedBlock;

    static std::string cellReuseIdentifier();

    // The empty text also clears the title label through the base configureCell.
    std::string displayedTitle() const override { return {}; }
    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;

    void
    accountEditPhotoTableViewCellDidSelectImage(QVAccountEditPhotoTableViewCell& cell) override;
};
