/*
 * The answers to the interactor's requests: each load or save ends in its success method or its
 * failure method.
 */
#pragma once

#include "Platform/Foundation/QVError.h"

#include <memory>
#include <vector>

class QVInvestorType;
class QVWizardWorkflow;

class QVInvestorTypeInteractorOutput {
public:
    virtual ~QVInvestorTypeInteractorOutput() = default;

    virtual void
    didLoadInvsetorTypes(const std::vector<std::shared_ptr<QVInvestorType>>& types) = 0;
    virtual void didFailLoadInvestorTypesWithError(const QVError& error) = 0;
    /* The workflow may be null; the presenter then has no next step to open. */
    virtual void
    didUpdateInvestorTypeInWorkflow(const std::shared_ptr<QVInvestorType>& type,
                                    const std::shared_ptr<QVWizardWorkflow>& workflow) = 0;
    /* Carries the type whose save failed, which the presenter keeps for the retry. */
    virtual void didFailUpdateInvestorTypeWithError(const std::shared_ptr<QVInvestorType>& type,
                                                    const QVError& error) = 0;
};
