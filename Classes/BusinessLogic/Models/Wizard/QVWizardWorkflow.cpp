#include "Classes/BusinessLogic/Models/Wizard/QVWizardWorkflow.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

namespace {
[[maybe_unused]] const bool kRegistered =
    BaseObject::registerClass<QVWizardWorkflow>("QVWizardWorkflow");
} // namespace

const ObjectMapping& QVWizardWorkflow::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping mapping = ObjectMapping::extending(
        QVBaseObject::objectMapping(), {
                                           plain("currentStep", &QVWizardWorkflow::currentStep),
                                           plain("nextStep", &QVWizardWorkflow::nextStep),
                                       });
    return mapping;
}
