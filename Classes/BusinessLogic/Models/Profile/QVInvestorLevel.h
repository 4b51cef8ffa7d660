#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <optional>
#include <string>

// A seniority level; `uniqueID` holds the level code, read from "code" too. Either of
// "display_title" and "title" gives the title, and both are written.
class QVInvestorLevel : public QVModel<QVInvestorLevel, QVBaseObject> {
public:
    std::optional<std::string> title;
    std::optional<std::string> summary;

    static const ObjectMapping& objectMapping();
};
