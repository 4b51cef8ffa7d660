/*
 * Lets a presenter hand the questionnaire screen a request to load, or a load error whose two
 * callbacks carry the reader's choice back, without knowing the view class.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"

#include <functional>
#include <string>

namespace platform {
struct WebViewRequest;
}

class QVSyndicateQuestionnaireViewInput : public virtual QVBaseViewInput {
public:
    virtual void setupInitialState() = 0;
    virtual void loadRequest(const platform::WebViewRequest& request) = 0;
    // An alert with the message, "Retry" and "Close".
    virtual void showLoadErrorWithMessage(const std::string& message, std::function<void()> retry,
                                          std::function<void()> close) = 0;
};
