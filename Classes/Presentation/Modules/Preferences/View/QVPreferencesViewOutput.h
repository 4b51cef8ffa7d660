/*
 * Defines the events a settings screen reports: readiness, retry, choices in the list or picker,
 * swipes and cancel. Switching a bool setting on and off arrives as two separate calls, and a
 * picked value arrives together with the text setting it is for.
 */
#pragma once

#include <memory>

class QVBoolSetting;
class QVTextSetting;
class QVTextSettingAcceptableValue;

class QVPreferencesViewOutput {
public:
    virtual ~QVPreferencesViewOutput() = default;

    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didTriggerRetryEvent() = 0;
    virtual void didSelectBoolSetting(const std::shared_ptr<QVBoolSetting>& setting) = 0;
    virtual void didDeselectBoolSetting(const std::shared_ptr<QVBoolSetting>& setting) = 0;
    virtual void didSelectTextSetting(const std::shared_ptr<QVTextSetting>& setting) = 0;
    virtual void didSelectAcceptableValueForTextSetting(
        const std::shared_ptr<QVTextSettingAcceptableValue>& value,
        const std::shared_ptr<QVTextSetting>& setting) = 0;
    virtual void didTriggerSwipeUpEvent() = 0;
    virtual void didTriggerSwipeDownEvent() = 0;
    virtual void didTriggerCancelButton() = 0;
};
