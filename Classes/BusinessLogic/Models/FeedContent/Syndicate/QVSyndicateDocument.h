#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Classes/BusinessLogic/Models/Protocols/QVDocument.h"
#include "Platform/Foundation/OptionalURL.h"

#include <optional>
#include <string>

// A document of a syndicate, shown as a row of the Documents section.
class QVSyndicateDocument : public QVModel<QVSyndicateDocument, QVBaseObject>, public QVDocument {
public:
    std::optional<std::string> name;
    platform::OptionalURL sourceURL;

    std::optional<std::string> getTitle() const override { return name; }
    platform::OptionalURL getURL() const override { return sourceURL; }

    static const ObjectMapping& objectMapping();
};
