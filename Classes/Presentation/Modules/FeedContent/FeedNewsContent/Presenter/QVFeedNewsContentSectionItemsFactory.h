#pragma once

#include <memory>
#include <vector>

class KVBTableViewSectionItemProtocol;
class QVFeedNewsContentCellItemsFactory;
class QVNewsContent;

// The preview list: one section of the cell items factory's rows.
class QVFeedNewsContentSectionItemsFactory {
public:
    std::shared_ptr<QVFeedNewsContentCellItemsFactory> cellItemsFactory;

    std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>
    sectionItemsForNewsContent(const std::shared_ptr<QVNewsContent>& content) const;
};
