/*
 * Replaces the investor type tree and drops the opened nodes, which belonged to the old one.
 */
#include "Classes/BusinessLogic/Models/State/QVInvestorTypeState.h"

#include "Classes/BusinessLogic/Models/State/QVInvsetorTypesStack.h"

void QVInvestorTypeState::setOriginalInvestorTypes(
    std::vector<std::shared_ptr<QVInvestorType>> types) {
    originalInvestorTypes_ = std::move(types);
    // An existing stack is emptied, not replaced, so other holders see the reset.
    if (!investorTypesStack) investorTypesStack = std::make_shared<QVInvsetorTypesStack>();
    investorTypesStack->reset();
}
