/*
 * Tracks the path of opened investor type nodes.
 */
#include "Classes/BusinessLogic/Models/State/QVInvsetorTypesStack.h"

#include "Classes/BusinessLogic/Models/Profile/QVInvestorType.h"

void QVInvsetorTypesStack::pushInvestorType(std::shared_ptr<QVInvestorType> investorType) {
    stack.push_back(std::move(investorType));
}

// From A, B the first pop returns A, not the removed B; the next returns null.
std::shared_ptr<QVInvestorType> QVInvsetorTypesStack::pop() {
    if (!stack.empty()) stack.pop_back();
    return currentInvestorType();
}

std::shared_ptr<QVInvestorType> QVInvsetorTypesStack::currentInvestorType() const {
    return stack.empty() ? nullptr : stack.back();
}
