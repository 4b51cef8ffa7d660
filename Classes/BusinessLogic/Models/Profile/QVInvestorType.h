#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A node of the investor type tree. The chooser's flags and the depth are local to the object.
class QVInvestorType : public QVModel<QVInvestorType, QVBaseObject> {
public:
    std::optional<std::string> title;
    std::optional<std::string> code;
    std::optional<std::vector<std::shared_ptr<QVInvestorType>>> children;
    bool isRoot = false;
    bool isSelected = false;
    // Depth in the tree, 1 at the top; set by the service that reads the tree.
    int64_t level = 0;

    static const ObjectMapping& objectMapping();
};
