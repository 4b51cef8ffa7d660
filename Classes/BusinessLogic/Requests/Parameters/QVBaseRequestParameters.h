#pragma once

#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingProtocol.h"
#include "Classes/BusinessLogic/Requests/Parameters/QVRequestParameters.h"

// Parameters whose dictionary is their class's object mapping: each field with a value is sent
// under its key, a dotted key as a nested dictionary.
class QVBaseRequestParameters : public ObjectMappingProtocol, public QVRequestParameters {
public:
    nlohmann::json dictionaryRepresentation() const override;
};
