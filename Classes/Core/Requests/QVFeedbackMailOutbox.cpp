#include "Classes/Core/Requests/QVFeedbackMailOutbox.h"

#include "Classes/Core/Requests/QVAPIConfig.h"
#include "Classes/Core/Requests/QVCredentialPolicy.h"
#include "Classes/Core/Requests/QVWebConfig.h"
#include "Platform/Foundation/Console.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/URL.h"
#include "Platform/Net/HTTPClient.h"
#include "Platform/Net/HTTPRequest.h"
#include "Platform/Net/HTTPResponse.h"
#include "Platform/Net/HTTPTask.h"
#include "Platform/UI/MailComposeViewController.h"

#include <cstdlib>
#include <memory>

namespace {

std::string mailRecipients(const std::vector<std::string>& texts) {
    std::string result;
    for (const auto& text : texts)
        result += (result.empty() ? "" : ", ") + text;
    return result;
}

} // namespace

std::string QVFeedbackMailOutbox::messageBody(const std::string& to, const std::string& subject,
                                              const std::string& body,
                                              const std::string& attachment) {
    return nlohmann::json{
        {"to", to}, {"subject", subject}, {"body", body}, {"attachment", attachment}}
        .dump();
}

void QVFeedbackMailOutbox::install(std::function<std::optional<std::string>()> authorization) {
    const char* own = std::getenv(QVAPIConfig::kBaseURLEnvironmentVariable);
    const auto base =
        own && *own ? platform::URL::parse(QVWebConfig::baseURLString()) : std::nullopt;
    const auto page = base ? base->resolve(kFeedbackPath) : std::nullopt;
    if (!page) {
        platform::MailComposeViewController::setOutbox(nullptr);
        return;
    }
    const auto apiBase = platform::URL::parse(QVAPIConfig::baseURLString());
    const bool credentialsAllowed =
        apiBase && QVCredentialPolicy::mayCarryCredentials(*page, *apiBase);
    platform::MailComposeViewController::setOutbox(
        [address = page->absoluteString(), credentialsAllowed,
         authorization =
             std::move(authorization)](const platform::MailComposeViewController::Mail& mail) {
            platform::HTTPRequest post;
            post.method = platform::HTTPMethod::POST;
            post.url = address;
            post.headers["Content-Type"] = "application/json";
            if (auto value = credentialsAllowed && authorization ? authorization() : std::nullopt)
                post.headers["Authorization"] = *value;
            post.body = messageBody(mailRecipients(mail.toRecipients), mail.subject,
                                    mail.messageBody, mailRecipients(mail.attachmentFileNames));
            platform::HTTPClient::shared().start(std::make_shared<platform::HTTPTask>(
                std::move(post),
                [](const platform::HTTPResponse& response, std::optional<QVError> error) {
                    if (error || response.statusCode >= 300)
                        platform::Console::log("The feedback mail was not delivered.");
                },
                platform::DispatchQueue::main()));
        });
}
