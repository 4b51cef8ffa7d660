/*
 * Declares the step between the display manager and the row factory, which groups rows into
 * sections.
 */
#pragma once

#include <memory>
#include <vector>

class KVBTableViewSectionItemProtocol;
class QVAccountCellItemsFactory;
class QVAccountDataDisplayManagerInput;
class QVUser;

// The Settings tab's one section.
class QVAccountSectionItemsFactory {
public:
    using SectionItems = std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>;

    // Must be set before sectionItemsForObjects is called.
    std::shared_ptr<QVAccountCellItemsFactory> cellItemsFactory;
    std::weak_ptr<QVAccountDataDisplayManagerInput> output;

    SectionItems sectionItemsForObjects(const std::vector<std::shared_ptr<QVUser>>& objects);
};
