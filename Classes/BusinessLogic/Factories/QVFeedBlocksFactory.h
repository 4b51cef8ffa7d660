#pragma once

#include "Platform/Foundation/JSONView.h"

#include <memory>
#include <vector>

class QVFeedBlock;

// Feed and search blocks from their dictionaries, by the block's type word.
class QVFeedBlocksFactory {
public:
    // The blocks of the elements in order, leaving out every element that gives none; anything
    // but an array gives none.
    static std::vector<std::shared_ptr<QVFeedBlock>> feedBlocksForStream(platform::JSONView stream);
    // The block of the class of the dictionary's "type", filled from the whole dictionary; none
    // for a word outside the table, no "type", or anything but a dictionary.
    static std::shared_ptr<QVFeedBlock> feedBlockForStreamBlock(platform::JSONView block);
};
