#pragma once

#include <memory>
#include <string>

class QVSearchBlock;

// The show-all screen's state: the search text and the block whose results it lists.
class QVSearchDetailsState final {
public:
    std::string query;
    std::shared_ptr<QVSearchBlock> searchBlock;
    // Whether a first page of this screen's search has arrived.
    bool hasFirstPage = false;
};
