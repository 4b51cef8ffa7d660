#pragma once

#include <functional>
#include <optional>
#include <string>

// Where the mail composer's mail goes. A client pointed at a server of its own through
// QUOVANA_API_URL (the sample server) hands each mail to that server's feedback page, which keeps
// it, since that server stands in for the mail service too; the page takes mail only from a
// signed-in member, so the mail carries the session's "Authorization". Any other client has no
// outbox, and its mail stays recorded in the process.
class QVFeedbackMailOutbox {
public:
    static constexpr const char* kFeedbackPath = "feedback/";
    // The "Authorization" value of the member signed in now; none while nobody is.
    using Authorization = std::function<std::optional<std::string>()>;

    static void install(Authorization authorization);
    // Why the page did not take a mail, in words the member reads; none when it did.
    static std::optional<std::string> problemWithAnswer(int statusCode, bool reached);
    // The mail as the feedback page takes it: {"to", "subject", "body", "attachment"}.
    static std::string messageBody(const std::string& to, const std::string& subject,
                                   const std::string& body, const std::string& attachment);
};
