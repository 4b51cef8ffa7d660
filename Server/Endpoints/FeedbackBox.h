#pragma once

#include "Server/Security/RateLimit.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>

namespace server {

// Where the feedback members send from the mail composer is kept: one owner-only JSON file a
// message in `folder`, written beside it and moved in whole. Each member may send a few at once
// and then one a minute, and the folder holds a bounded number of bytes and messages, so nobody
// fills the disk the database lives on. Thread-safe.
class FeedbackBox {
public:
    enum class Outcome { Stored, NotAMessage, TooMany, Full, Failed };

    static constexpr double kBurst = 10;
    static constexpr double kPerSecond = 1.0 / 60;
    static constexpr uint64_t kMaximumFolderBytes = 64 * 1024 * 1024;
    static constexpr size_t kMaximumMessages = 10000;

    // `drafts` is where messages are written before they move into `folder`, on the same disk.
    FeedbackBox(std::filesystem::path folder, std::filesystem::path drafts);

    // Stores a message {"to", "subject", "body", "attachment"} (strings) of the member.
    Outcome store(const std::string& profileID, const std::string& body);

private:
    // Counts what the folder holds, once; later stores keep the count up to date.
    void countHeld();
    bool write(const std::string& text);

    const std::filesystem::path folder_;
    const std::filesystem::path drafts_;
    RateLimit rate_{kBurst, kPerSecond};
    std::mutex mutex_;
    bool counted_ = false;
    uint64_t heldBytes_ = 0;
    size_t heldMessages_ = 0;
};

} // namespace server
