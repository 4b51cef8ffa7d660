/*
 * Maps the wizard's position, two step identifiers kept as plain strings.
 */
#include "Classes/BusinessLogic/Models/Wizard/QVWizardWorkflow.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

const ObjectMapping& QVWizardWorkflow::objectMapping() {
    using namespace ObjectMappingKinds;
    // Identifiers are stored as received, with no check against a list of known steps, so code
    // that reads them has to cope with an unfamiliar one.
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(), {
                                           plain("currentStep", &QVWizardWorkflow::currentStep),
                                           plain("nextStep", &QVWizardWorkflow::nextStep),
                                       }));
    return mapping;
}
