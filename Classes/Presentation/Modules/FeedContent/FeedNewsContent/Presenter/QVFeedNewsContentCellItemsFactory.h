#pragma once

#include <memory>
#include <vector>

class KVBTableViewCellItemProtocol;
class QVNewsContent;

// The preview's rows: a spacer, the title and source, the HTML summary, "Read full article" and a
// spacer.
class QVFeedNewsContentCellItemsFactory {
public:
    static constexpr double kSpacerHeight = 16;

    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
    cellItemsForNewsContent(const std::shared_ptr<QVNewsContent>& content) const;
};
