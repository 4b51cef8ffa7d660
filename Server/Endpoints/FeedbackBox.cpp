/*
 * Turns a request body into a JSON file in the feedback folder. A message passes the member's rate
 * limit, then the format checks, then the folder's limits, and only then is written. The totals
 * are counted from disk at the first store that gets that far and then kept in memory, so files
 * removed later still count until the process restarts.
 */
#include "Server/Endpoints/FeedbackBox.h"

#include "Server/Core/ServerTime.h"
#include "Server/Security/SecureRandom.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <system_error>

namespace server {

FeedbackBox::FeedbackBox(std::filesystem::path folder, std::filesystem::path drafts)
    : folder_(std::move(folder)), drafts_(std::move(drafts)) {}

FeedbackBox::Outcome FeedbackBox::store(const std::string& profileID, const std::string& body) {
    // Taken before parsing, so malformed messages use up the member's allowance too.
    if (!rate_.take(profileID)) return Outcome::TooMany;
    // With exceptions turned off, bad JSON gives a discarded value, which the object test refuses.
    const auto message = nlohmann::json::parse(body, nullptr, false);
    if (!message.is_object()) return Outcome::NotAMessage;
    nlohmann::json stored = nlohmann::json::object();
    for (const char* key : {"to", "subject", "body", "attachment"}) {
        auto value = message.find(key);
        if (value == message.end()) continue;
        if (!value->is_string()) return Outcome::NotAMessage;
        stored[key] = *value;
    }
    if (!stored.contains("body")) return Outcome::NotAMessage;
    stored["received"] = ServerTime::dateText(ServerTime::now());
    const std::string text = stored.dump(2) + "\n";

    // Held from the count through the write, so two messages cannot both pass the check on the
    // last free space.
    std::lock_guard lock(mutex_);
    countHeld();
    if (heldMessages_ >= kMaximumMessages || heldBytes_ + text.size() > kMaximumFolderBytes)
        return Outcome::Full;
    if (!write(text)) return Outcome::Failed;
    heldBytes_ += text.size();
    heldMessages_ += 1;
    return Outcome::Stored;
}

void FeedbackBox::countHeld() {
    if (counted_) return;
    counted_ = true;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        if (!entry.is_regular_file(error)) continue;
        heldBytes_ += entry.file_size(error);
        heldMessages_ += 1;
    }
}

bool FeedbackBox::write(const std::string& text) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    const std::string name =
        std::to_string(ServerTime::uniqueNow()) + "-" + SecureRandom::hex(4) + ".json";
    // Written beside the folder and moved in whole, so whoever reads the folder meanwhile never
    // meets a message cut short.
    const auto draft = drafts_ / ("." + name + ".part");
    // Owner-only: the message may carry the member's device details.
    int handle = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (handle < 0) return false;
    // A short write counts as a failure, and the draft is removed below.
    const bool written = ::write(handle, text.data(), text.size()) == ssize_t(text.size());
    ::close(handle);
    if (written) std::filesystem::rename(draft, folder_ / name, error);
    const bool kept = written && !error;
    if (!kept) std::filesystem::remove(draft, error);
    return kept;
}

} // namespace server
