/*
 * Interface through which the results view reports a tapped header's block or a tapped result's
 * object.
 */
#pragma once

#include <memory>

class QVFeedObject;
class QVSearchBlock;

class QVSearchOtherViewOutput {
public:
    virtual ~QVSearchOtherViewOutput() = default;

    virtual void
    viewDidSelectSectionsHeaderWithSearchBlock(const std::shared_ptr<QVSearchBlock>& block) = 0;
    virtual void viewDidSelectCellWithSearchObject(const std::shared_ptr<QVFeedObject>& object) = 0;
};
