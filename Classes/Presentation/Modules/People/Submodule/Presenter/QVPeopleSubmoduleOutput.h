/*
 * Reports the taps of a carousel to its user, passing along the submodule they came from.
 */
#pragma once

#include <memory>

class QVPeopleModuleProfile;
class QVPeopleSubmoduleInput;

class QVPeopleSubmoduleOutput {
public:
    virtual ~QVPeopleSubmoduleOutput() = default;

    /* The presenter calls this with a non-null person only; a tap without a person goes to
       submodulePeopleDidRequestShowMore. */
    virtual void submodulePeopleDidSelectCellWithObject(
        const std::shared_ptr<QVPeopleSubmoduleInput>& submodule,
        const std::shared_ptr<QVPeopleModuleProfile>& person) = 0;
    virtual void
    submodulePeopleDidRequestShowMore(const std::shared_ptr<QVPeopleSubmoduleInput>& submodule) = 0;
};
