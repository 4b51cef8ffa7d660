/*
 * Declares the step from job content to table sections; cellItemsFactory must be set beforehand
 * for the section to have rows.
 */
#pragma once

#include <memory>
#include <vector>

class KVBTableViewSectionItemProtocol;
class QVJobContent;
class QVJobContentCellItemsFactory;

// The job page's one section.
class QVJobContentSectionItemsFactory {
public:
    std::shared_ptr<QVJobContentCellItemsFactory> cellItemsFactory;

    std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>
    sectionItemsForJobContent(const std::shared_ptr<QVJobContent>& content) const;
};
