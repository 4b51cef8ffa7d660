#include "Server/Endpoints/QuestionnairePages.h"

#include "Server/Core/ApiRequest.h"
#include "Server/Core/ServerContext.h"

#include <httplib.h>

namespace server {

namespace {

constexpr const char* kHTMLType = "text/html; charset=utf-8";

std::string page(const std::string& title, const std::string& body) {
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title +
           "</title></head><body><h1>" + title + "</h1>" + body + "</body></html>";
}

std::string loginAltLink(const std::string& origin) {
    return "<p><a href=\"" + origin + QuestionnairePages::kLoginAltPath +
           "\">Not you? Sign in with another account</a></p>";
}

} // namespace

std::string QuestionnairePages::firstStep() const {
    return page("Accreditation questionnaire",
                "<p>Step 1 of 2. Syndicates are open to accredited investors: confirm that you "
                "invest on behalf of an institution or meet the professional investor test.</p>"
                "<p><a href=\"" +
                    origin_ + kStep2Path + "\">I confirm, continue</a></p>" +
                    loginAltLink(origin_));
}

std::optional<std::string> QuestionnairePages::lastStep(const std::string& authorization) {
    auto token = ApiRequest::tokenOf(authorization);
    auto session = token ? context_.sessions.find(*token) : std::nullopt;
    if (!session) return std::nullopt;
    auto member = context_.members.find(session->profileID);
    if (!member) return std::nullopt;
    member->accredited = true;
    context_.members.update(*member);
    return page("Accreditation questionnaire",
                "<p>Step 2 of 2. Thank you: you are now accredited and may ask for access to "
                "syndicates.</p><p><a href=\"" +
                    origin_ + kSyndicatesPath + "\">Back to syndicates</a></p>" +
                    loginAltLink(origin_));
}

void QuestionnairePages::addRoutes(httplib::Server& http, const std::string& origin) {
    origin_ = origin;
    http.Get(kStep1Path, [this](const httplib::Request&, httplib::Response& response) {
        response.set_content(firstStep(), kHTMLType);
    });
    http.Get(kStep2Path, [this](const httplib::Request& request, httplib::Response& response) {
        auto done = lastStep(request.get_header_value("Authorization"));
        if (!done) {
            response.status = 401;
            response.set_content(page("Sign in", "<p>Sign in to answer the questionnaire.</p>" +
                                                     loginAltLink(origin_)),
                                 kHTMLType);
            return;
        }
        response.set_content(*done, kHTMLType);
    });
    http.Get(std::string(kSyndicatesPath) + "/?", [](const httplib::Request&,
                                                     httplib::Response& response) {
        response.set_content(page("Syndicates", "<p>Open the app to see them.</p>"), kHTMLType);
    });
    http.Get(kLoginAltPath, [](const httplib::Request&, httplib::Response& response) {
        response.set_content(page("Sign in", "<p>Sign in with another account.</p>"), kHTMLType);
    });
}

} // namespace server
