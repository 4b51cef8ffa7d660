#pragma once

#include <string>

// Where the mail composer's mail goes. A client pointed at a server of its own through
// QUOVANA_API_URL (the sample server) hands each mail to that server's feedback page, which keeps
// it, since that server stands in for the mail service too; any other client has no outbox, and
// its mail stays recorded in the process.
class QVFeedbackMailOutbox {
public:
    static constexpr const char* kFeedbackPath = "feedback/";

    static void install();
    // The mail as the feedback page takes it: {"to", "subject", "body", "attachment"}.
    static std::string messageBody(const std::string& to, const std::string& subject,
                                   const std::string& body, const std::string& attachment);
};
