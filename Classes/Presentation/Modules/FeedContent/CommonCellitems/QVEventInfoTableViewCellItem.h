#pragma once

#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVEventBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVEventInfoTableViewCellDelegate.h"
#include "Platform/UI/AttributedString.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KVBTableViewSectionItemProtocol;

// The row of a content page's HTML text: converted and measured once, before the table asks for
// it, then only read.
class QVEventInfoTableViewCellItem
    : public QVEventBaseTableViewCellItem,
      public QVEventInfoTableViewCellDelegate,
      public std::enable_shared_from_this<QVEventInfoTableViewCellItem> {
public:
    std::optional<std::string> htmlString;
    std::function<void(const platform::URL& url)> itemDidSelectLinkWithURL;
    std::optional<platform::AttributedString> attibutedString;
    double cellHeight = 0;

    void calculateHeightConstrainedToWidth(double width);
    // Measures every HTML row of the sections for the width.
    static void setupHTMLHeightForSectionItems(
        const std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>& sectionItems,
        double width);

    std::string cellReuseIdentifier() const override { return "QVEventInfoTableViewCell"; }
    double heightForTableView(platform::TableView&) override { return cellHeight; }
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
    void eventInfoTableViewCellDidSelectLinkWithURL(QVEventInfoTableViewCell& cell,
                                                    const platform::URL& url) override;
};
