/*
 * Lets the owning tag cloud hear about taps on its chips. Both calls pass the submodule that
 * reports, so a receiver with several can tell them apart, and the tag held by the tapped chip.
 */
#pragma once

#include <memory>

class QVTagCloudItem;
class QVTagCloudSubmoduleInput;

class QVTagCloudSubmoduleOutput {
public:
    virtual ~QVTagCloudSubmoduleOutput() = default;

    virtual void submoduleTagCloudDidSelectCellWithObject(
        const std::shared_ptr<QVTagCloudSubmoduleInput>& submodule,
        const std::shared_ptr<QVTagCloudItem>& tag) = 0;
    virtual void submoduleTagCloudDidDeselectCellWithObject(
        const std::shared_ptr<QVTagCloudSubmoduleInput>& submodule,
        const std::shared_ptr<QVTagCloudItem>& tag) = 0;
};
