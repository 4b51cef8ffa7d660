/*
 * Collects log lines and a user identifier, then joins them with each recorded error into a report
 * that is kept in memory and appended to a file. Log lines are redacted as they enter the
 * breadcrumb queue and user-info values as a report is built, so append writes what it is given.
 * Until start sets the flag, log, setUserIdentifier and recordError return without effect. One
 * mutex guards the flag, the identifier, the breadcrumbs and the reports; the redaction helpers
 * are static and use none of them.
 */
#include "Platform/SDK/CrashReporter.h"

#include "Platform/Foundation/ApplicationFolders.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/DateFormatter.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/RegularExpression.h"
#include "Platform/Foundation/StringUtils.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// The patterns and the formatter below are never destroyed: lines are logged from any thread,
// and a worker may still be logging while the process exits and destroys its statics.
const RegularExpression& urlPattern() {
    // The match runs on to whitespace, a quote or an angle bracket, so a path and query go with
    // their URL.
    static const auto* pattern = new RegularExpression(
        *RegularExpression::create("\\b[A-Za-z][A-Za-z0-9+.-]*://[^\\s\"'<>]+"));
    return *pattern;
}

const RegularExpression& tokenPattern() {
    // Group 1 holds the scheme word, which the replacement puts back; the value ends at
    // whitespace, a quote, a comma or a semicolon.
    static const auto* pattern = new RegularExpression(*RegularExpression::create(
        "\\b(Token|Bearer|Basic)\\s+[^\\s\"',;]+", RegularExpressionOptions::CaseInsensitive));
    return *pattern;
}

// Most lines hold neither pattern's fixed text and skip the regular expressions, whose first use
// sets up ICU's pattern tables on the launch path. A byte outside ASCII may case-fold to a letter
// of a scheme word, so such a line always takes the full match.
bool mayHoldSecret(const std::string& text) {
    if (text.find("://") != std::string::npos) return true;
    for (const unsigned char c : text) {
        // The Kelvin sign folds to k and the long s to s, for instance.
        if (c >= 0x80) return true;
    }
    const std::string lower = lowercasedASCII(text);
    // Keep these in lower case and in step with tokenPattern: a word added only there would not
    // get past this check.
    for (const char* word : {"token", "bearer", "basic"}) {
        if (lower.find(word) != std::string::npos) return true;
    }
    return false;
}

// The Z is quoted text in the format, true only because the formatter's zone is GMT. The fixed
// locale keeps the output independent of the user's settings.
std::string now() {
    static const auto* formatter = [] {
        auto* made = new DateFormatter();
        made->setDateFormat("yyyy-MM-dd'T'HH:mm:ss.SSS'Z'");
        made->setLocaleIdentifier("en_US_POSIX");
        made->setTimeZone("GMT");
        return made;
    }();
    return formatter->stringFromDate(Clock::current()->now());
}

} // namespace

std::shared_ptr<CrashReporter> CrashReporter::shared() {
    static const auto reporter =
        std::make_shared<CrashReporter>(ApplicationFolders::dataDirectory() / kReportsFileName);
    return reporter;
}

CrashReporter::CrashReporter(std::filesystem::path reportsFile)
    : reportsFile_(std::move(reportsFile)) {}

// Replaces URLs first, then token values, keeping the scheme word as it was written: "Bearer abc,
// next" becomes "Bearer <redacted>, next".
std::string CrashReporter::redactedText(const std::string& text) {
    if (!mayHoldSecret(text)) return text;
    std::string redacted = urlPattern().replaceAll(text, kRedacted);
    return tokenPattern().replaceAll(redacted, "$1 " + std::string(kRedacted));
}

bool CrashReporter::isSensitiveKey(const std::string& key) {
    const std::string lower = lowercasedASCII(key);
    for (const char* word :
         {"url", "header", "token", "authorization", "cookie", "password", "secret"}) {
        // Matches inside the key, so "callbackURL" is caught through "url".
        if (lower.find(word) != std::string::npos) return true;
    }
    return false;
}

std::map<std::string, std::string>
CrashReporter::redactedUserInfo(const std::map<std::string, std::string>& userInfo) {
    std::map<std::string, std::string> redacted;
    for (const auto& [key, value] : userInfo)
        redacted[key] = isSensitiveKey(key) ? kRedacted : redactedText(value);
    return redacted;
}

void CrashReporter::start() {
    std::lock_guard lock(mutex_);
    started_ = true;
}

bool CrashReporter::isStarted() const {
    std::lock_guard lock(mutex_);
    return started_;
}

void CrashReporter::log(const std::string& line) {
    std::lock_guard lock(mutex_);
    if (!started_) return;
    // Redacting on the way in means breadcrumbs can be copied into reports and out to callers as
    // they are.
    breadcrumbs_.push_back(redactedText(line));
    if (breadcrumbs_.size() > kMaximumBreadcrumbs) breadcrumbs_.pop_front();
}

void CrashReporter::setUserIdentifier(std::optional<std::string> userIdentifier) {
    std::lock_guard lock(mutex_);
    // An identifier set before start is dropped, not held back for later.
    if (started_) userIdentifier_ = std::move(userIdentifier);
}

void CrashReporter::recordError(
    const QVError& error,
    const std::optional<std::map<std::string, std::string>>& additionalUserInfo) {
    // Held through the file write as well, so the file's lines and reports_ keep the same order.
    std::lock_guard lock(mutex_);
    if (!started_) return;
    CrashReport report;
    report.date = now();
    report.userIdentifier = userIdentifier_;
    report.domain = error.domain;
    report.code = error.code;
    report.userInfo = redactedUserInfo(error.userInfo);
    if (additionalUserInfo) report.additionalUserInfo = redactedUserInfo(*additionalUserInfo);
    // Copied, not moved out: the same lines also belong to the next report if they are still in
    // the queue.
    report.breadcrumbs.assign(breadcrumbs_.begin(), breadcrumbs_.end());
    append(report);
    reports_.push_back(std::move(report));
}

void CrashReporter::append(const CrashReport& report) const {
    nlohmann::json line = {{"date", report.date},
                           {"domain", report.domain},
                           {"code", report.code},
                           {"userInfo", report.userInfo},
                           {"additionalUserInfo", report.additionalUserInfo},
                           {"breadcrumbs", report.breadcrumbs}};
    // Without an identifier the key is left out, not written as null.
    if (report.userIdentifier) line["userIdentifier"] = *report.userIdentifier;
    // Indent -1 gives a single line, and line breaks inside strings are escaped, so one report is
    // one line. The replace handler puts U+FFFD in place of invalid UTF-8, which would otherwise
    // make dump throw.
    const std::string text =
        line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // The mode applies only when this call creates the file; an existing file keeps its own.
    const int file = ::open(reportsFile_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    // The report is then missing from the file only, as recordError still adds it to reports_.
    if (file < 0) return;
    // One write per report, so reports from several threads never interleave.
    [[maybe_unused]] const ssize_t written = ::write(file, text.data(), text.size());
    ::close(file);
}

std::vector<CrashReport> CrashReporter::reports() const {
    std::lock_guard lock(mutex_);
    return reports_;
}

std::vector<std::string> CrashReporter::breadcrumbs() const {
    std::lock_guard lock(mutex_);
    return {breadcrumbs_.begin(), breadcrumbs_.end()};
}

void CrashReporter::reset() {
    std::lock_guard lock(mutex_);
    started_ = false;
    userIdentifier_.reset();
    breadcrumbs_.clear();
    reports_.clear();
}

} // namespace platform
