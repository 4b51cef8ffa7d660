#pragma once

#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"
#include "Classes/BusinessLogic/Services/Tags/QVTagsService.h"

#include <map>
#include <memory>
#include <string>

class QVTag;

class QVTagsServiceImplementation final
    : public QVBaseService,
      public QVTagsService,
      public std::enable_shared_from_this<QVTagsServiceImplementation> {
public:
    void fetchTagGroupsWithCompletion(QVCompletion<TagGroups> completion) override;

private:
    // Replaces every tag by the first object seen with its identifier. Main queue only.
    void deduplicateTagGroups(const TagGroups& groups);
    std::shared_ptr<QVTag> deduplicatedTag(const std::shared_ptr<QVTag>& tag);

    std::map<std::string, std::shared_ptr<QVTag>> tagCache_;
};
