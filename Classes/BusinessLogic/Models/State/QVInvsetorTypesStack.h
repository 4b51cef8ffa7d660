#pragma once

#include <memory>
#include <vector>

class QVInvestorType;

// The opened nodes of the investor type tree, the last one on top.
class QVInvsetorTypesStack {
public:
    std::vector<std::shared_ptr<QVInvestorType>> stack;

    void pushInvestorType(std::shared_ptr<QVInvestorType> investorType);
    // The new top; none once the stack is empty (also when it was empty already).
    std::shared_ptr<QVInvestorType> pop();
    void reset() { stack.clear(); }
    std::shared_ptr<QVInvestorType> currentInvestorType() const;
};
