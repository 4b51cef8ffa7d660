#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Platform/Foundation/OptionalURL.h"
#include "Platform/Foundation/QVDate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVFeedPeople;
class QVSyndicateDocument;

enum QVSyndicateAccessStatus : uint64_t {
    // The member may request access.
    QVSyndicateAccessStatusRestricted = 0,
    // Access requested, not yet granted.
    QVSyndicateAccessStatusPending = 1,
    // The member sees the syndicate's details.
    QVSyndicateAccessStatusGranted = 2,
};

// An investment syndicate.
class QVSyndicate : public QVModel<QVSyndicate, QVBaseObject> {
public:
    uint64_t accessStatus = QVSyndicateAccessStatusRestricted;
    std::optional<std::string> title;
    std::optional<std::string> summary;
    // The syndicate's state as text.
    std::optional<std::string> status;
    std::optional<QVDate> targetCloseDate;
    std::optional<QVDate> finalCloseDate;
    platform::OptionalURL imageURL;
    std::optional<std::vector<std::shared_ptr<QVFeedPeople>>> leads;
    std::optional<std::vector<std::shared_ptr<QVFeedPeople>>> followers;
    std::optional<std::vector<std::shared_ptr<QVSyndicateDocument>>> documents;

    // The four rows of the page's information section, new on every call and always in the same
    // order: target close, final close, created and updated dates, each "MMM d, yyyy" in the
    // device's locale and time zone or "N/A".
    std::vector<std::shared_ptr<QVInfo>> additionalInfo() const;

    static const ObjectMapping& objectMapping();

    // Its second line is the status.
    std::shared_ptr<QVFeedObject> compactObject() override;
};
