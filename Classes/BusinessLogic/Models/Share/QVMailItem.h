#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <optional>
#include <string>

// The texts of sharing by e-mail.
class QVMailItem : public QVModel<QVMailItem, QVBaseObject> {
public:
    // The mail's subject.
    std::optional<std::string> title;
    // The mail's body.
    std::optional<std::string> html;

    static const ObjectMapping& objectMapping();
};
