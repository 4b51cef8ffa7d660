/*
 * Lets the view report a tapped row's term without knowing the presenter's class.
 */
#pragma once

#include <memory>

class QVSearchTerm;

class QVSearchAutocompleteViewOutput {
public:
    virtual ~QVSearchAutocompleteViewOutput() = default;

    virtual void viewDidSelectCellWithObject(const std::shared_ptr<QVSearchTerm>& object) = 0;
};
