#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Platform/Foundation/URL.h"

#include <optional>
#include <string>

// The text and link the server wrote for one share channel.
class QVShareItem : public QVBaseObject {
public:
    std::optional<platform::URL> link;
    std::optional<std::string> text;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
