#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"

#include <optional>
#include <string>

// A seniority level; `uniqueID` holds the level code, read from "code" too. Either of
// "display_title" and "title" gives the title, and both are written.
class QVInvestorLevel : public QVBaseObject {
public:
    std::optional<std::string> title;
    std::optional<std::string> summary;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
