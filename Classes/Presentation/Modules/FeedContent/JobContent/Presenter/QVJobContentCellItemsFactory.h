#pragma once

#include <memory>
#include <vector>

class KVBTableViewCellItemProtocol;
class QVJobContent;

// A job's or announcement's rows: its information and button by kind, then its description.
class QVJobContentCellItemsFactory {
public:
    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
    cellItemsForJobContent(const std::shared_ptr<QVJobContent>& content) const;
};
