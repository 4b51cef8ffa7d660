/*
 * Carries chip taps from the view to the presenter, as the tag alone, without cells or index
 * paths.
 */
#pragma once

#include <memory>

class QVTagCloudItem;

class QVTagCloudSubmoduleViewOutput {
public:
    virtual ~QVTagCloudSubmoduleViewOutput() = default;

    virtual void viewDidSelectCellWithObject(const std::shared_ptr<QVTagCloudItem>& tag) = 0;
    virtual void viewDidDeselectCellWithObject(const std::shared_ptr<QVTagCloudItem>& tag) = 0;
};
