#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"
#include "Platform/Foundation/URL.h"

#include <string>

// The in-app web page as its presenter drives it.
class QVWebViewContentViewInput : public virtual QVBaseViewInput {
public:
    virtual void setupInitialState() = 0;
    virtual void showTitle(const std::string& title) = 0;
    virtual void openURL(const platform::URL& url) = 0;
    virtual void showLoader() = 0;
    virtual void hideLoader() = 0;
};
