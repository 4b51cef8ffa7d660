/*
 * Puts the typed text of a look-up under the key "q", the same key the full search and the
 * contacts search use.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Search/QVAutocompleteRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVAutocompleteRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    // The compiler checks the member pointer but not the key text.
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("q", &QVAutocompleteRequestParameters::query),
    });
    return mapping;
}
