/*
 * Receives the tag cloud's user actions, a selected cell or a show-more request, each with the
 * object concerned.
 */
#pragma once

#include <memory>

class QVBaseObject;

class QVTagCloudViewOutput {
public:
    virtual ~QVTagCloudViewOutput() = default;

    virtual void viewDidSelectCellWithObject(const std::shared_ptr<QVBaseObject>& object) = 0;
    virtual void viewDidRequestShowMoreForObject(const std::shared_ptr<QVBaseObject>& object) = 0;
};
