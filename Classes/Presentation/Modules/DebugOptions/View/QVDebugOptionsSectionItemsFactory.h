/*
 * Declares the factory that turns the objects to display into table sections, leaving the rows
 * themselves to the cell factory.
 */
#pragma once

#include <any>
#include <memory>
#include <vector>

class KVBTableViewSectionItemProtocol;
class QVDebugOptionsCellItemsFactory;
class QVDebugOptionsDataDisplayManagerInput;

// The one section, "Feed Mode".
class QVDebugOptionsSectionItemsFactory final {
public:
    // Must be set before sectionItemsForObjects is called.
    std::shared_ptr<QVDebugOptionsCellItemsFactory> cellItemsFactory;
    std::weak_ptr<QVDebugOptionsDataDisplayManagerInput> output;

    std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>
    sectionItemsForObjects(const std::vector<std::any>& objects);
};
