/*
 * Extends the base object's mapping with a document's two fields, "name" and "url".
 */
#include "Classes/BusinessLogic/Models/FeedContent/Syndicate/QVSyndicateDocument.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping+Helpers.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVSyndicateDocument::objectMapping() {
    using namespace ObjectMappingKinds;
    using namespace ObjectMappingHelpers;
    // Built on the first call and shared by later ones; the heap object is never deleted, so the
    // reference stays valid even during static destruction.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(), {
                                           plain("name", &QVSyndicateDocument::name),
                                           url("url", &QVSyndicateDocument::sourceURL),
                                       }));
    return mapping;
}
