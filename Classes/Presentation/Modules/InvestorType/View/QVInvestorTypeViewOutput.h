/*
 * Events the investor type screen reports outwards: ready, about to appear, a type chosen, and
 * retry, skip or cancel pressed.
 */
#pragma once

#include <memory>

class QVInvestorType;

class QVInvestorTypeViewOutput {
public:
    virtual ~QVInvestorTypeViewOutput() = default;

    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didTriggerViewWillAppearEvent() = 0;
    virtual void didSelectCellWithInvestorType(const std::shared_ptr<QVInvestorType>& type) = 0;
    virtual void didTriggerRetryButton() = 0;
    virtual void didTriggerSkipEvent() = 0;
    virtual void didTriggerCancelEvent() = 0;
};
