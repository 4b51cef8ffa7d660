#pragma once

#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVJobContentReference.h"

#include <memory>

class QVSearchAndHire;

// The reference of a search, hire or termination announcement; `additionalInfo` holds the
// announcement word ("Search", "Hire", "Termination").
class QVFeedSearchAndHire : public QVModel<QVFeedSearchAndHire, QVFeedObject>,
                            public QVJobContentReference {
public:
    // The reference of a full announcement, carrying every key the two mappings share; its
    // description is the announcement's mandate description.
    static std::shared_ptr<QVFeedSearchAndHire>
    createWithSearchAndHire(const QVSearchAndHire& searchAndHire);

    std::optional<std::string> getUniqueID() const override { return uniqueID; }
    std::optional<std::string> getTitle() const override { return title; }
    std::optional<std::string> getLocation() const override { return std::nullopt; }
    std::optional<std::string> getMandate() const override { return std::nullopt; }
    std::optional<std::string> getAnnouncement() const override { return std::nullopt; }
    std::shared_ptr<QVFirm> getFirm() const override { return nullptr; }
    // From the announcement word, compared exactly; any other word gives None.
    QVJobContentType getContentType() const override;
    std::optional<std::string> getType() const override { return type; }
    std::shared_ptr<const QVBookmarkInfo> getBookmarkInfo() const override { return bookmarkInfo; }
    void setBookmarkInfo(std::shared_ptr<const QVBookmarkInfo> info) override;

    QVSearchCellItemClass getSearchCellItemClass() const override;
};
