/*
 * Sends the chosen tags as one text under a single key, written directly and without an object
 * mapping.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Profile/QVUpdateProfileTagsRequestParameters.h"

#include "Classes/BusinessLogic/Requests/Parameters/QVCommaSeparatedText.h"
#include "Platform/Foundation/JSON.h"

nlohmann::json QVUpdateProfileTagsRequestParameters::dictionaryRepresentation() const {
    // The nested braces make a JSON object, not an array: slugs "a" and "b" give {"tags": "a,b"}.
    return {{"tags", QVCommaSeparatedText::join(slugs)}};
}
