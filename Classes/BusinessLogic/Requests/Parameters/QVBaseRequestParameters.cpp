#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"

#include <nlohmann/json.hpp>

nlohmann::json QVBaseRequestParameters::dictionaryRepresentation() const {
    return mapping().serialize(*this);
}
