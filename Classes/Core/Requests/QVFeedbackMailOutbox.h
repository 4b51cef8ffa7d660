#pragma once

#include <functional>
#include <optional>
#include <string>

// Where the mail composer's mail goes. A client pointed at a server of its own through
// QUOVANA_API_URL (the sample server) hands each mail to that server's feedback page, which keeps
// it, since that server stands in for the mail service too; any other client has no outbox, and
// its mail stays recorded in the process. The page keeps mail from a signed-in member only, so
// each mail carries the session's "Authorization" when the credential policy lets it go there.
class QVFeedbackMailOutbox {
public:
    static constexpr const char* kFeedbackPath = "feedback/";

    // `authorization`: the session's "Authorization" value at the time of sending, if any.
    static void install(std::function<std::optional<std::string>()> authorization);
    // The mail as the feedback page takes it: {"to", "subject", "body", "attachment"}.
    static std::string messageBody(const std::string& to, const std::string& subject,
                                   const std::string& body, const std::string& attachment);
};
