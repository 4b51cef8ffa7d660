/*
 * Builds the dictionary through the virtual mapping(), so the concrete class's own table decides
 * which fields are read from this object.
 */
#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Platform/Foundation/JSON.h"

nlohmann::json QVBaseRequestParameters::dictionaryRepresentation() const {
    return mapping().serialize(*this);
}
