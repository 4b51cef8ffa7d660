#pragma once

#include "Platform/Foundation/QVError.h"

namespace platform {
struct WebViewRequest;
}

class QVSyndicateQuestionnaireViewOutput {
public:
    virtual ~QVSyndicateQuestionnaireViewOutput() = default;

    virtual void didTriggerViewReadyEvent() = 0;
    // True when the module acted on the navigation, which is then not loaded.
    virtual bool handleRequest(const platform::WebViewRequest& request) = 0;
    virtual void didFailToLoadWithError(const QVError& error) = 0;
};
