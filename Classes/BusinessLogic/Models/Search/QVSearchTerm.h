#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <memory>
#include <optional>
#include <string>

// A search text. The filter is local to the object: a copy or an archive has none.
class QVSearchTerm : public QVModel<QVSearchTerm, QVBaseObject> {
public:
    std::optional<std::string> string;
    std::optional<std::string> filter;

    // A term with the given text and no filter.
    static std::shared_ptr<QVSearchTerm> createWithString(std::optional<std::string> string);

    static const ObjectMapping& objectMapping();
};
