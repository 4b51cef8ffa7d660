/*
 * Hands out tag cloud modules from the tag cloud assembly, which has to be present.
 */
#include "Classes/Presentation/Modules/ManageInterests/Assembly/QVManageInterestsSubmoduleFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/TagCloud/Assembly/QVTagCloudAssembly.h"
#include "Classes/Presentation/Modules/TagCloud/Presenter/QVTagCloudPresenter.h"

void QVManageInterestsSubmoduleFactory::declare() {
    collaborator(tagCloudAssembly_);
}

std::shared_ptr<QVTagCloudModuleInput>
QVManageInterestsSubmoduleFactory::submoduleInputForGroup(const std::shared_ptr<QVTagGroup>&) {
    // The group plays no part in the choice; the presenter gives the module its title afterwards,
    // from its background block.
    return QVRequired(*this, tagCloudAssembly_, "tagCloudAssembly").presenterTagCloudModule();
}
