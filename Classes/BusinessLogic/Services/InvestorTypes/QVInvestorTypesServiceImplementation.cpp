/*
 * Fetches the tree of types and writes each node's depth into it before passing it on, so the
 * caller receives the levels already filled in.
 */
#include "Classes/BusinessLogic/Services/InvestorTypes/QVInvestorTypesServiceImplementation.h"

#include "Classes/BusinessLogic/Models/Profile/QVInvestorType.h"
#include "Classes/BusinessLogic/Requests/Requests/Catalogue/QVInvestorTypesRequest.h"

void QVInvestorTypesServiceImplementation::investorTypesCompletion(
    QVCompletion<InvestorTypes> completion) {
    request<QVInvestorTypesRequest>()->perform(
        [done = std::move(completion).block()](InvestorTypes types, std::optional<QVError> error) {
            if (error) {
                // An error discards any types that came with it.
                done({}, std::move(error));
                return;
            }
            for (const auto& type : types) {
                if (type) setLevelForInvestorTypeWithPreviousLevel(*type, 0);
            }
            done(std::move(types), std::nullopt);
        });
}

void QVInvestorTypesServiceImplementation::setLevelForInvestorTypeWithPreviousLevel(
    QVInvestorType& type, int64_t previousLevel) {
    // The reply passes 0 for the top types, so they get 1, their children 2 and grandchildren 3. A
    // type without children ends the recursion.
    type.level = previousLevel + 1;
    if (!type.children) return;
    for (const auto& child : *type.children) {
        if (child) setLevelForInvestorTypeWithPreviousLevel(*child, type.level);
    }
}
