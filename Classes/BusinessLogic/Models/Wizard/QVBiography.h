#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Image;
}

// The picture step's form.
class QVBiography : public QVModel<QVBiography, QVBaseObject> {
public:
    // The picked picture; local to the object, absent until one is picked.
    std::shared_ptr<platform::Image> image;
    std::optional<std::string> biography;

    static const ObjectMapping& objectMapping();
};
