#pragma once

#include "Classes/BusinessLogic/Models/State/QVBaseState.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVInvestorType;
class QVInvsetorTypesStack;

// The investor type chooser's tree, the nodes opened in it and the wizard step it stands for.
class QVInvestorTypeState : public QVBaseState {
public:
    std::shared_ptr<QVInvsetorTypesStack> investorTypesStack;
    std::optional<std::string> step;

    const std::vector<std::shared_ptr<QVInvestorType>>& originalInvestorTypes() const {
        return originalInvestorTypes_;
    }
    // A new tree: nothing is opened in it.
    void setOriginalInvestorTypes(std::vector<std::shared_ptr<QVInvestorType>> types);

private:
    std::vector<std::shared_ptr<QVInvestorType>> originalInvestorTypes_;
};
