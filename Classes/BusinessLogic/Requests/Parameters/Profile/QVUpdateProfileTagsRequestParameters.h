#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVRequestParameters.h"

#include <string>
#include <vector>

// Always sends "tags": the slugs joined with "," in the order chosen, the empty text for none.
class QVUpdateProfileTagsRequestParameters : public QVRequestParameters {
public:
    // The chosen tags' unique ids.
    std::vector<std::string> slugs;

    nlohmann::json dictionaryRepresentation() const override;
};
