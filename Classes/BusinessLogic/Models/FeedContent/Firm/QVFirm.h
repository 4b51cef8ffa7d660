#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Platform/Foundation/OptionalURL.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVFeedJob;
class QVFeedPeople;
class QVTag;

// A firm page. A firm made in code is typed "FIRM".
class QVFirm : public QVModel<QVFirm, QVBaseObject> {
public:
    QVFirm();

    std::optional<std::string> name;
    std::optional<std::string> country;
    std::optional<std::string> city;
    std::optional<std::string> about;
    // The logo.
    platform::OptionalURL imageURL;
    platform::OptionalURL websiteURL;
    std::optional<std::vector<std::shared_ptr<QVFeedPeople>>> members;
    std::optional<std::vector<std::shared_ptr<QVFeedJob>>> jobs;
    std::optional<std::vector<std::shared_ptr<QVTag>>> attributes;

    // The non-empty ones of city and country joined by ", ".
    std::string location() const;

    static const ObjectMapping& objectMapping();

    // Its description is the country alone.
    std::shared_ptr<QVFeedObject> compactObject() override;
};
