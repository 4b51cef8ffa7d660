#pragma once

#include "Classes/BusinessLogic/Models/Search/QVSearchCellItemClass.h"
#include "Platform/Foundation/OptionalURL.h"

#include <optional>
#include <string>

// An object the search screens show as one result row of its searchCellItemClass.
class QVSearchObject {
public:
    virtual ~QVSearchObject() = default;

    virtual std::optional<std::string> getSearchTitle() const = 0;
    virtual std::optional<std::string> getSearchDescription() const = 0;
    virtual platform::OptionalURL getSearchImageURL() const = 0;
    virtual QVSearchCellItemClass getSearchCellItemClass() const = 0;
};
