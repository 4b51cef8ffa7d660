#pragma once

#include "Platform/Navigation/ModuleOutput.h"

#include <memory>

class QVBaseObject;
class QVPeopleModuleInput;
class QVPeopleModuleProfile;

// What the host of a people section hears. A host answers the optional ones it cares for; the
// others do nothing.
class QVPeopleModuleOutput : public virtual platform::ModuleOutput {
public:
    virtual void modulePeopleDidSelectCollectionViewCellWithObject(
        const std::shared_ptr<QVPeopleModuleInput>& module,
        const std::shared_ptr<QVPeopleModuleProfile>& person) = 0;
    virtual void
    modulePeopleDidRequestShowMore(const std::shared_ptr<QVPeopleModuleInput>& module) = 0;
    virtual void modulePeopleDidSelectCellWithObject(const std::shared_ptr<QVPeopleModuleInput>&,
                                                     const std::shared_ptr<QVBaseObject>&) {}
    virtual void modulePeopleDidSelectArrowButton(const std::shared_ptr<QVPeopleModuleInput>&) {}
    virtual void modulePeopleDidTriggerSwipeRightEvent() {}
    virtual void modulePeopleDidTriggerSwipeLeftEvent() {}
};
