#pragma once

#include <memory>

class QVInvestorType;

// What the rows tell the data display manager.
class QVInvestorTypeDataDisplayManagerInput {
public:
    virtual ~QVInvestorTypeDataDisplayManagerInput() = default;

    virtual void didSelectCellWithObject(const std::shared_ptr<QVInvestorType>& type) = 0;
};
