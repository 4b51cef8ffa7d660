#pragma once

#include <optional>

namespace platform {
class URL;
struct WebViewRequest;
} // namespace platform

class QVSyndicateQuestionnaireInteractorInput {
public:
    virtual ~QVSyndicateQuestionnaireInteractorInput() = default;

    // None when no web site is configured.
    virtual std::optional<platform::WebViewRequest> questionnaireRequest() = 0;
    virtual std::optional<platform::WebViewRequest> requestWithURL(const platform::URL& url) = 0;
    // Whether the address is on the service's web site (scheme, host and port).
    virtual bool isOnWebSite(const platform::URL& url) const = 0;
    virtual void logout() = 0;
};
