#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Classes/BusinessLogic/Models/Protocols/QVDocument.h"
#include "Platform/Foundation/URL.h"

#include <optional>
#include <string>

// A document of a syndicate, shown as a row of the Documents section.
class QVSyndicateDocument : public QVModel<QVSyndicateDocument, QVBaseObject>, public QVDocument {
public:
    std::optional<std::string> name;
    std::optional<platform::URL> sourceURL;

    std::optional<std::string> getTitle() const override { return name; }
    std::optional<platform::URL> getURL() const override { return sourceURL; }

    static const ObjectMapping& objectMapping();
};
