#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedSubmoduleInput.h"

#include <cstdint>
#include <memory>
#include <vector>

class KVBTableViewSectionItem;
class QVPeopleModuleProfile;

// A people section: a header row, then a carousel of person cards. A host configures it with
// configureModuleWithType once (0 recommended people, 1 mutual contacts, 2 team members,
// 3 syndicate leads, 4 syndicate followers) and never with configureModule.
class QVPeopleModuleInput : public QVFeedSubmoduleInput {
public:
    static constexpr const char* kConfigureModuleMisuse =
        "Don't use this method. Use configureModuleWithType: method instead.";

    virtual void configureModuleWithType(int64_t type) = 0;
    // The section of the people, cut to limit cards (0: all) and an "ALL" card.
    virtual std::shared_ptr<KVBTableViewSectionItem> sectionItemWithCellItemsFromObjects(
        const std::vector<std::shared_ptr<QVPeopleModuleProfile>>& people, uint64_t limit) = 0;
};
