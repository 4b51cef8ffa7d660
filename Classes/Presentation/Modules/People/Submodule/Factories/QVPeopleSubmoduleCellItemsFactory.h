#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class KVBCollectionViewCellItemProtocol;
class QVPeopleModuleProfile;

// The cards of a carousel: one per person up to the limit (0: no limit), then the "ALL" card
// when people were left out.
class QVPeopleSubmoduleCellItemsFactory {
public:
    using People = std::vector<std::shared_ptr<QVPeopleModuleProfile>>;

    std::vector<std::shared_ptr<KVBCollectionViewCellItemProtocol>>
    cellItemsFromObjects(const People& people, uint64_t limit) const;
};
