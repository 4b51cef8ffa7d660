/*
 * Builds web requests that carry the session headers and decides which addresses belong to the
 * configured web site. questionnaireRequest resolves the fixed path against the base address and
 * leaves the headers to requestWithURL. The base address is parsed anew in each of these checks,
 * so they follow the current value of webBaseURLString.
 */
#include "Classes/Presentation/Modules/SyndicateQuestionnaire/Interactor/QVSyndicateQuestionnaireInteractor.h"

#include "Classes/BusinessLogic/Requests/Headers/QVBaseRequestHeaders.h"
#include "Classes/BusinessLogic/Services/Authorization/QVAuthorizationService.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Classes/Core/Requests/QVCredentialPolicy.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/Foundation/URL.h"
#include "Platform/UI/WebViewRequest.h"

std::optional<platform::WebViewRequest> QVSyndicateQuestionnaireInteractor::questionnaireRequest() {
    const auto base = platform::URL::parse(webBaseURLString);
    const auto url =
        base && !base->host().empty() ? base->resolve(kQuestionnairePath) : std::nullopt;
    if (!url) return std::nullopt;
    return requestWithURL(*url);
}

std::optional<platform::WebViewRequest>
QVSyndicateQuestionnaireInteractor::requestWithURL(const platform::URL& url) {
    platform::WebViewRequest request{url, {}};
    const auto headers = QVRequired(*this, sessionStorage, "sessionStorage").defaultHeaders();
    // Without session headers the request still goes out, only bare; the presenter looks for that
    // case before it reloads a page.
    if (!headers) return request;
    const auto base = platform::URL::parse(webBaseURLString);
    // Decided once for the whole address. A base that doesn't parse withholds the credentials.
    const bool credentialsAllowed = base && QVCredentialPolicy::mayCarryCredentials(url, *base);
    const auto fields = headers->dictionaryRepresentation();
    if (!fields.is_object()) return request;
    for (const auto& [name, value] : fields.items()) {
        // Only text can become a header value; a number or a null is left out.
        if (!value.is_string()) continue;
        // Drops just the credential header; the other session headers still go along.
        if (!credentialsAllowed && QVCredentialPolicy::isCredentialHeader(name)) continue;
        request.headers[name] = value.get<std::string>();
    }
    return request;
}

bool QVSyndicateQuestionnaireInteractor::isOnWebSite(const platform::URL& url) const {
    const auto base = platform::URL::parse(webBaseURLString);
    if (!base) return false;
    const auto port = [](const platform::URL& address) {
        const std::string scheme = platform::lowercasedASCII(address.scheme());
        // Fills in a port the address leaves out, so https without a port and https with port 443
        // both give 443 and match. Other schemes without a port give -1.
        return address.port().value_or(scheme == "https" ? 443 : scheme == "http" ? 80 : -1);
    };
    // An address without a host, such as about:blank, is never on the site.
    return !url.normalizedHost().empty() &&
           platform::lowercasedASCII(url.scheme()) == platform::lowercasedASCII(base->scheme()) &&
           url.normalizedHost() == base->normalizedHost() && port(url) == port(*base);
}

void QVSyndicateQuestionnaireInteractor::logout() {
    // The empty completion means that nothing here waits for the sign-out to end.
    QVRequired(*this, authorizationService, "authorizationService").logoutWithCompletion({});
}
