#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVJobContent.h"
#include "Platform/Foundation/OptionalURL.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QVFirm;

enum QVSearchAndHireType : uint64_t {
    QVSearchAndHireTypeUnknown = 0,
    QVSearchAndHireTypeSearch = 1,
    QVSearchAndHireTypeHire = 2,
    QVSearchAndHireTypeTermination = 3,
};

// A search, hire or termination announcement. Its "description" is `desc`, so
// `objectDescription` stays empty.
class QVSearchAndHire : public QVModel<QVSearchAndHire, QVBaseObject>, public QVJobContent {
public:
    std::optional<std::string> title;
    std::optional<std::string> desc;
    platform::OptionalURL sourceURL;
    // The mandate's size, as text.
    std::optional<std::string> mandate;
    // The publishing date as the server wrote it.
    std::optional<std::string> announcement;
    // The plan that made the announcement.
    std::shared_ptr<QVFirm> firm;
    uint64_t snhType = QVSearchAndHireTypeUnknown;

    // "Mandate : <mandate>, Posted <announcement>".
    std::string mandateDescription() const;

    static const ObjectMapping& objectMapping();

    // Its description is the mandate.
    std::shared_ptr<QVFeedObject> compactObject() override;

    std::optional<std::string> getUniqueID() const override { return uniqueID; }
    std::optional<std::string> getTitle() const override { return title; }
    std::optional<std::string> getLocation() const override { return std::nullopt; }
    std::optional<std::string> getDesc() const override { return desc; }
    std::optional<std::string> getMandate() const override { return mandate; }
    std::optional<std::string> getAnnouncement() const override { return announcement; }
    platform::OptionalURL getSourceURL() const override { return sourceURL; }
    std::shared_ptr<QVFirm> getFirm() const override { return firm; }
    QVJobContentType getContentType() const override;
    std::optional<std::string> getType() const override { return type; }
    std::shared_ptr<const QVBookmarkInfo> getBookmarkInfo() const override { return bookmarkInfo; }
    void setBookmarkInfo(std::shared_ptr<const QVBookmarkInfo> info) override;
};
