#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"
#include "Platform/Foundation/OptionalURL.h"

#include <optional>
#include <string>

// The text and link the server wrote for one share channel.
class QVShareItem : public QVModel<QVShareItem, QVBaseObject> {
public:
    platform::OptionalURL link;
    std::optional<std::string> text;

    static const ObjectMapping& objectMapping();
};
