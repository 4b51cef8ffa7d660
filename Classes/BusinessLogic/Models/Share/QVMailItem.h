#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"

#include <optional>
#include <string>

// The texts of sharing by e-mail.
class QVMailItem : public QVBaseObject {
public:
    // The mail's subject.
    std::optional<std::string> title;
    // The mail's body.
    std::optional<std::string> html;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
