#pragma once

#include "Platform/Foundation/QVError.h"
#include "Platform/SDK/CrashReport.h"

#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Stands in for the crash-reporter SDK: once started it keeps log lines as breadcrumbs, a user
// identifier, and non-fatal errors, each appended as one JSON line to its reports file (owner
// only). Everything it keeps is redacted first: URLs, authorization tokens, and the values of
// user-info keys that name a URL, a header, a token, a cookie or a password. Before start()
// every call is ignored. Thread-safe.
class CrashReporter {
public:
    static constexpr const char* kReportsFileName = "crash-reports.jsonl";
    static constexpr const char* kRedacted = "<redacted>";
    static constexpr size_t kMaximumBreadcrumbs = 64;

    // Reports into the data directory.
    static std::shared_ptr<CrashReporter> shared();
    explicit CrashReporter(std::filesystem::path reportsFile);

    void start();
    bool isStarted() const;
    void log(const std::string& line);
    void setUserIdentifier(std::optional<std::string> userIdentifier);
    void recordError(const QVError& error,
                     const std::optional<std::map<std::string, std::string>>& additionalUserInfo);

    const std::filesystem::path& reportsFile() const { return reportsFile_; }
    std::vector<CrashReport> reports() const;
    std::vector<std::string> breadcrumbs() const;
    // Back to a reporter not started, with nothing kept; the file stays.
    void reset();

    // URLs and "Token …"/"Bearer …" values in the text replaced by kRedacted.
    static std::string redactedText(const std::string& text);
    // True for a key that names a URL, a header, a token, a cookie or a password.
    static bool isSensitiveKey(const std::string& key);
    static std::map<std::string, std::string>
    redactedUserInfo(const std::map<std::string, std::string>& userInfo);

private:
    void append(const CrashReport& report) const;

    const std::filesystem::path reportsFile_;
    mutable std::mutex mutex_;
    bool started_ = false;
    std::optional<std::string> userIdentifier_;
    std::deque<std::string> breadcrumbs_;
    std::vector<CrashReport> reports_;
};

} // namespace platform
