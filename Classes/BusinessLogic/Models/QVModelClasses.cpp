/*
 * Hands the model class list to the given class registry.
 */
#include "Classes/BusinessLogic/Models/QVModelClasses.h"

#include "Classes/BusinessLogic/Models/QVModelClassDefinitions.h"

void BaseObject::addModelClasses(Registry& registry) {
    addClasses<QVModelClasses>(registry);
}
