#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class QVFeedBlock;
class QVFeedObject;
class QVJobsSearchAndHiresBaseCellItemsFactory;
class QVJobsSearchAndHiresBaseSectionItem;

// The shape of a jobs section: a spacer, the plate (a feed block) or the posted-jobs title, the
// visible rows, the show-more row when rows are hidden, and spacer, separator, spacer.
class QVJobsSearchAndHiresSectionItemsFactory {
public:
    using Objects = std::vector<std::shared_ptr<QVFeedObject>>;

    // None for a block of another kind.
    std::shared_ptr<QVJobsSearchAndHiresBaseSectionItem>
    sectionItemWithBlock(const std::shared_ptr<QVFeedBlock>& block, int64_t visibleCellsCount);
    // Every job shown, under the posted-jobs title.
    std::shared_ptr<QVJobsSearchAndHiresBaseSectionItem>
    sectionItemWithJobCellItemsFromObjects(const Objects& objects);
    std::shared_ptr<QVJobsSearchAndHiresBaseSectionItem>
    sectionItemWithCellItemsFromObjects(const Objects& objects, bool withPlate,
                                        QVJobsSearchAndHiresBaseCellItemsFactory& cellItemsFactory,
                                        int64_t visibleCellsCount);
};
