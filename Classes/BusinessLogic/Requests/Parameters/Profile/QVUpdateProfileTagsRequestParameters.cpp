#include "Classes/BusinessLogic/Requests/Parameters/Profile/QVUpdateProfileTagsRequestParameters.h"

#include "Classes/BusinessLogic/Requests/Parameters/QVCommaSeparatedText.h"

#include <nlohmann/json.hpp>

nlohmann::json QVUpdateProfileTagsRequestParameters::dictionaryRepresentation() const {
    return {{"tags", QVCommaSeparatedText::join(slugs)}};
}
