/*
 * Carries a card's tap from the view to the presenter, which decides what it means.
 */
#pragma once

#include <memory>

class QVPeopleModuleProfile;

class QVPeopleSubmoduleViewOutput {
public:
    virtual ~QVPeopleSubmoduleViewOutput() = default;

    // None for the "ALL" card.
    virtual void
    viewDidSelectCellWithObject(const std::shared_ptr<QVPeopleModuleProfile>& person) = 0;
};
