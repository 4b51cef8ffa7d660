/*
 * Interface that receives the search term whose row was picked.
 */
#pragma once

#include <memory>

class QVSearchTerm;

class QVSearchLastSearchesViewOutput {
public:
    virtual ~QVSearchLastSearchesViewOutput() = default;

    virtual void viewDidSelectCellWithObject(const std::shared_ptr<QVSearchTerm>& object) = 0;
};
