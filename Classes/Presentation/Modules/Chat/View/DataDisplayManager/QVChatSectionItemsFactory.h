/*
 * Stands between the display manager, which knows the neighbouring object, and the cell items
 * factory, which turns objects into rows.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

class KVBTableViewSectionItem;
class QVBaseObject;
class QVChatCellItemsFactory;
class QVChatDataDisplayManagerInput;

// Wraps each batch of the conversation's rows, and its notice, in a section of its own.
class QVChatSectionItemsFactory {
public:
    using Objects = std::vector<std::shared_ptr<QVBaseObject>>;

    // Must be set before any of the methods below is called.
    std::shared_ptr<QVChatCellItemsFactory> cellItemsFactory;
    std::weak_ptr<QVChatDataDisplayManagerInput> output;

    // A null `afterObject` means nothing is above the batch, as on a first display.
    std::shared_ptr<KVBTableViewSectionItem>
    sectionItemForObjectsAfterObject(const Objects& objects,
                                     const std::shared_ptr<QVBaseObject>& afterObject);
    std::shared_ptr<KVBTableViewSectionItem>
    sectionItemForObjectsBeforeObject(const Objects& objects,
                                      const std::shared_ptr<QVBaseObject>& beforeObject);
    std::shared_ptr<KVBTableViewSectionItem> sectionItemForSystemNotice(const std::string& notice);
};
