#pragma once

#include "Platform/Foundation/QVError.h"

#include <string>

// The events of a page that shows a web address.
class QVWebViewContentViewOutput {
public:
    virtual ~QVWebViewContentViewOutput() = default;

    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didTriggerRetryEvent() = 0;
    virtual void didRequestOpenInSafari() = 0;
    virtual void didTriggerInitialViewWillAppearEvent() = 0;
    virtual void didFinishLoadWebView() = 0;
    virtual void didFailLoadWebViewWithError(const QVError& error) = 0;
    // The title of the page or document the web view finished showing (empty when it has none).
    virtual void didReceivePageTitle(const std::string&) {}
};
