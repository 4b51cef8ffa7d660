/*
 * Builds the main section from the rows of cellItemsFactory, which must be set for the section to
 * appear.
 */
#pragma once

#include <memory>
#include <vector>

class KVBTableViewSectionItemProtocol;
class QVProfileContentCellItemsFactory;
class QVUser;

// The profile page's main section.
class QVProfileContentSectionItemsFactory {
public:
    std::shared_ptr<QVProfileContentCellItemsFactory> cellItemsFactory;

    std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>
    sectionItemsForUser(const QVUser& user);
};
