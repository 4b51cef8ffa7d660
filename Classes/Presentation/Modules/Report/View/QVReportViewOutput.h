/*
 * Receives the report screen's events; text arrives as the text view's whole content, not as
 * single edits.
 */
#pragma once

#include <string>

class QVReportViewOutput {
public:
    virtual ~QVReportViewOutput() = default;

    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didTriggerCancelButton() = 0;
    virtual void didChangeTextTo(const std::string& text) = 0;
    virtual void didTriggerSendButtonWithText(const std::string& text) = 0;
};
