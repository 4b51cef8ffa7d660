/*
 * Carries a tapped pair from the row handlers to the presenter.
 */
#pragma once

#include <memory>

class QVInfo;

class QVInfoViewOutput {
public:
    virtual ~QVInfoViewOutput() = default;

    virtual void viewDidSelectCellWithObject(const std::shared_ptr<QVInfo>& pair) = 0;
};
