/*
 * Builds search terms from a text and maps that text to the key "search".
 */
#include "Classes/BusinessLogic/Models/Search/QVSearchTerm.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

// The text is taken by value and moved into the term, so an absent text gives a term with an empty
// `string`.
std::shared_ptr<QVSearchTerm> QVSearchTerm::createWithString(std::optional<std::string> string) {
    auto term = std::make_shared<QVSearchTerm>();
    term->string = std::move(string);
    return term;
}

const ObjectMapping& QVSearchTerm::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(), {plain("search", &QVSearchTerm::string)}));
    return mapping;
}
