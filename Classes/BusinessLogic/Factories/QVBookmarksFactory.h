#pragma once

#include "Platform/Foundation/JSONView.h"

#include <memory>
#include <vector>

class QVFeedObject;

// Bookmark references from the items of a bookmarks page, by each item's type word.
class QVBookmarksFactory {
public:
    // The references of the items in order, leaving out every item that gives none; anything but
    // an array gives none.
    static std::vector<std::shared_ptr<QVFeedObject>> feedObjectsForItems(platform::JSONView items);
    // The reference of the class of the item's "type", filled from the whole item; none for a
    // word outside the eight content kinds, no "type", or anything but a dictionary.
    static std::shared_ptr<QVFeedObject> feedObjectWithItem(platform::JSONView item);
};
