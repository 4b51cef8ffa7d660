/*
 * Events from the page and its rows to the presenter; the ready event comes before the first
 * appear event.
 */
#pragma once

#include <memory>

class QVInvestorLevel;

class QVInvestorLevelViewOutput {
public:
    virtual ~QVInvestorLevelViewOutput() = default;

    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didTriggerViewAppearEvent() = 0;
    virtual void didTriggerCancelEvent() = 0;
    virtual void didSelectInvestorLevel(const std::shared_ptr<QVInvestorLevel>& level) = 0;
};
