#pragma once

#include "Classes/Presentation/Protocols/QVSubmoduleInput.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KVBTableViewSectionItem;
class QVTagCloudItem;

// A tag cloud section: a title and the chips, collapsed with "SHOW MORE" when they are many.
// Type 0 has a plain title and chips that cannot be tapped; type 1 a plate title and chips the
// member selects, which the host records in the tags.
class QVTagCloudModuleInput : public QVSubmoduleInput {
public:
    virtual void configureModuleWithTitle(const std::optional<std::string>& title) = 0;
    virtual void configureModuleWithTitleType(const std::optional<std::string>& title,
                                              int32_t type) = 0;
    // A new section on every call; it only makes items, so any thread may ask.
    virtual std::shared_ptr<KVBTableViewSectionItem> sectionItemWithCellItemsFromObjects(
        const std::vector<std::shared_ptr<QVTagCloudItem>>& tags) = 0;
};
