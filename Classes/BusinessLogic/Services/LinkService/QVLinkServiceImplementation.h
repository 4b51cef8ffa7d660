#pragma once

#include "Classes/BusinessLogic/Services/LinkService/QVLinkService.h"
#include "Classes/BusinessLogic/Services/LinkService/QVLinkServiceHandler.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QVLinkServiceImplementation final : public QVLinkService {
public:
    void registerRegexWithHandler(const std::string& pattern, Handler handler) override;
    void unregisterRegex(const std::string& pattern) override;
    void unregisterAllRegexes() override;
    bool handleURL(const std::optional<platform::URL>& url) override;
    void handlePendingURLs() override;
    std::vector<std::string> supportedDomains() const override { return supportedDomains_; }
    void setSupportedDomains(std::vector<std::string> supportedDomains) override;

    // Schemes whose URLs pass the domain check whatever their host: the application's own, whose
    // links carry no host. Used only while supportedDomains() restricts.
    const std::vector<std::string>& supportedSchemes() const { return supportedSchemes_; }
    void setSupportedSchemes(std::vector<std::string> supportedSchemes);

    const std::optional<platform::URL>& pendingURL() const { return pendingURL_; }
    const std::vector<std::shared_ptr<QVLinkServiceHandler>>& handlers() const { return handlers_; }

    // Split at "&", each piece at its first "="; a piece without one counts as "set". Not decoded.
    static std::map<std::string, std::string> parametersFromQuery(std::string_view query);

private:
    bool acceptsDomainOfURL(const platform::URL& url) const;

    std::vector<std::shared_ptr<QVLinkServiceHandler>> handlers_;
    std::vector<std::string> supportedDomains_;
    std::vector<std::string> supportedSchemes_;
    std::optional<platform::URL> pendingURL_;
};
