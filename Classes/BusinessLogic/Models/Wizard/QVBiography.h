#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Image;
}

// The picture step's form.
class QVBiography : public QVBaseObject {
public:
    // The picked picture; local to the object, absent until one is picked.
    std::shared_ptr<platform::Image> image;
    std::optional<std::string> biography;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
