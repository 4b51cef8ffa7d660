/*
 * Sends composed mail to a feedback page as a JSON POST, but only when the API address is set
 * through the environment. Installing works out the page's address once and hands the mail
 * composer a closure that keeps it. For each mail the closure builds a request, adds the
 * authorization value if one is allowed and present, and starts it on the shared HTTP client. The
 * response is turned into a sentence for the member, or into nothing on success, and passed to the
 * composer's completion.
 */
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

// Joins texts with ", " and puts no separator before the first; it serves attachment names as well
// as recipients.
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

// The status counts only when the server was reached. Codes without a case of their own, such as
// 500 or an unfollowed 302, get the general sentence.
std::optional<std::string> QVFeedbackMailOutbox::problemWithAnswer(int statusCode, bool reached) {
    if (!reached) return "The server could not be reached. Check the connection and send again.";
    if (statusCode >= 200 && statusCode < 300) return std::nullopt;
    switch (statusCode) {
    case 401:
    case 403:
        return "Only a signed-in member can send feedback. Sign in and send again.";
    case 413:
        return "The message is too long to send.";
    case 429:
        return "Too many messages were sent just now. Wait a little and send again.";
    default:
        return "The server did not take the message. Send it again later.";
    }
}

// Can be called again: each call replaces the outbox or clears it. The page address and the
// decision about credentials are fixed here, while the authorization value is asked for anew with
// each mail.
void QVFeedbackMailOutbox::install(Authorization authorization) {
    const char* own = std::getenv(QVAPIConfig::kBaseURLEnvironmentVariable);
    // Tested here because the web base address could otherwise come from the config file, and a
    // client without its own server must get no outbox.
    const auto base =
        own && *own ? platform::URL::parse(QVWebConfig::baseURLString()) : std::nullopt;
    // The base is the server's root, so an API path of "/api/v1/" leads to "/feedback/", not to a
    // page below the API.
    const auto page = base ? base->resolve(kFeedbackPath) : std::nullopt;
    if (!page) {
        platform::MailComposeViewController::setOutbox(nullptr);
        return;
    }
    const auto api = platform::URL::parse(QVAPIConfig::baseURLString());
    // Dropping the callback does not stop the mail: it still goes out, only without the
    // "Authorization" header. Plain http to another machine is such a case.
    if (!api || !QVCredentialPolicy::mayCarryCredentials(*page, *api)) authorization = nullptr;
    platform::MailComposeViewController::setOutbox(
        [address = page->absoluteString(), authorization = std::move(authorization)](
            const platform::MailComposeViewController::Mail& mail,
            platform::MailComposeViewController::OutboxCompletion completion) {
            platform::HTTPRequest post;
            post.method = platform::HTTPMethod::POST;
            post.url = address;
            post.headers["Content-Type"] = "application/json";
            // An empty std::function throws when called, so it is tested first; a callback that
            // returns nothing also leaves the header out.
            if (auto value = authorization ? authorization() : std::nullopt)
                post.headers["Authorization"] = *value;
            post.body = messageBody(mailRecipients(mail.toRecipients), mail.subject,
                                    mail.messageBody, mailRecipients(mail.attachmentFileNames));
            platform::HTTPClient::shared().start(std::make_shared<platform::HTTPTask>(
                std::move(post),
                [completion = std::move(completion)](const platform::HTTPResponse& response,
                                                     std::optional<QVError> error) {
                    // Any transport error counts as not reached, whatever status the response
                    // holds.
                    auto problem = problemWithAnswer(static_cast<int>(response.statusCode),
                                                     !error.has_value());
                    // The log line leaves out the mail's content and the reason; the reason goes
                    // to the completion.
                    if (problem) platform::Console::log("The feedback mail was not delivered.");
                    completion(std::move(problem));
                },
                platform::DispatchQueue::main()));
        });
}
