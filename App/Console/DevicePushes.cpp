/*
 * Gives this device a push token and fetches the pushes that a gateway holds for it. The token is
 * made when none is kept, stored in the library folder and sent as hexadecimal in the path of the
 * request. fetch() waits for the answer; listing() shows the pushes with numbers from 1, and
 * payloadFor() turns such a number back into a payload. `problem` must be empty when passed in,
 * because success leaves it untouched.
 */
#include "App/Console/DevicePushes.h"

#include "Platform/Device/Application.h"
#include "Platform/Foundation/ApplicationFolders.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Net/HTTPClient.h"
#include "Platform/Net/HTTPRequest.h"
#include "Platform/Net/HTTPResponse.h"
#include "Platform/Net/HTTPTask.h"

#include <nlohmann/json.hpp>

#include <sys/random.h>

#include <charconv>
#include <cstdlib>
#include <future>
#include <mutex>

namespace {

constexpr size_t kTokenBytes = 32;
// The gateway is on this machine; an answer slower than this is not coming.
constexpr double kFetchTimeoutSeconds = 5;
constexpr const char* kInboxPath = "/device-inbox/";

std::string hexOf(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    // The unsigned type matters: as a signed char, a byte above 0x7F would give a negative index.
    // Byte 0x3A becomes "3a", so a token of 32 bytes gives 64 digits.
    for (unsigned char byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
    }
    return hex;
}

std::string madeToken() {
    std::string token(kTokenBytes, '\0');
    // Fewer bytes than asked for count as a failure, and the empty result stands for having no
    // token.
    if (getrandom(token.data(), token.size(), 0) != static_cast<ssize_t>(token.size())) return {};
    return token;
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// "scheme://host[:port]" of an http or https URL; empty for anything else.
std::string originOf(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) return {};
    const auto start = url.find("://") + 3;
    const auto end = url.find('/', start);
    return url.substr(0, end);
}

} // namespace

std::string DevicePushes::deviceToken() {
    static std::once_flag made;
    static std::string token;
    // Runs once in the process, with other threads waiting for it, so later callers read a token
    // that no longer changes.
    std::call_once(made, [] {
        const auto folder = platform::ApplicationFolders::library();
        const auto file = folder / kTokenFileName;
        auto kept = platform::FileManager::readAll(file);
        // A file of any other length is treated as absent, and a new token takes its place.
        if (kept && kept->size() == kTokenBytes) {
            token = *kept;
            return;
        }
        token = madeToken();
        // Unkept, the token still serves this run; the next makes another device.
        if (!token.empty() && !platform::FileManager::createDirectories(folder))
            (void)platform::FileManager::writeAtomically(file, token, 0600);
    });
    return token;
}

void DevicePushes::installDeviceToken() {
    const auto token = deviceToken();
    if (!token.empty()) platform::Application::shared()->setRemoteNotificationsDeviceToken(token);
}

std::string DevicePushes::gatewayOrigin() {
    auto origin = originOf(environment("QUOVANA_PUBSUB_URL"));
    // An address that is not http or https has an empty origin here, so it falls back to the API's
    // just as an unset one does.
    return origin.empty() ? originOf(environment("QUOVANA_API_URL")) : origin;
}

std::vector<nlohmann::json> DevicePushes::fetch(std::string& problem) {
    const auto origin = gatewayOrigin();
    const auto token = deviceToken();
    if (origin.empty()) {
        problem = "pushes come from the sample server: set QUOVANA_API_URL";
        return {};
    }
    if (token.empty()) {
        problem = "this device has no push token";
        return {};
    }
    platform::HTTPRequest request;
    request.url = origin + kInboxPath + hexOf(token);
    request.timeoutInterval = kFetchTimeoutSeconds;
    request.reportsTiming = false;
    auto answered = std::make_shared<std::promise<platform::HTTPResponse>>();
    auto answer = answered->get_future();
    platform::HTTPClient::shared().start(std::make_shared<platform::HTTPTask>(
        std::move(request),
        [answered](const platform::HTTPResponse& response, std::optional<QVError>) {
            answered->set_value(response);
        },
        platform::DispatchQueue::global()));
    // Blocks this thread until the handler has set the promise. That is why the handler is given
    // the global queue: on the main queue it could not run while the main thread waits here.
    const auto response = answer.get();
    // Parsing without exceptions lets an empty or broken body fall into the check below, along
    // with a status other than 200.
    const auto body = nlohmann::json::parse(response.body, nullptr, false);
    if (response.statusCode != 200 || !body.is_object() || !body.contains("pushes") ||
        !body["pushes"].is_array()) {
        problem = "the push gateway at " + origin + " did not answer";
        return {};
    }
    std::vector<nlohmann::json> pushes;
    for (const auto& push : body["pushes"])
        if (push.is_object() && push.contains("payload") && push["payload"].is_object())
            pushes.push_back(push["payload"]);
    return pushes;
}

std::string DevicePushes::payloadFor(const std::string& argument, std::string& problem) {
    size_t number = 0;
    auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), number);
    // Text that is not a number from end to end is handed back unchanged for the caller to parse:
    // "2" asks for the second push, while "2x" is returned as it stands.
    if (error != std::errc() || end != argument.data() + argument.size()) return argument;
    // Fetches afresh, so the number refers to the pushes held now, not to a list printed earlier.
    const auto pushes = fetch(problem);
    if (!problem.empty()) return {};
    if (number < 1 || number > pushes.size()) {
        problem = "this device has " + std::to_string(pushes.size()) + " pushes";
        return {};
    }
    return pushes[number - 1].dump();
}

std::string DevicePushes::listing(const std::vector<nlohmann::json>& pushes) {
    std::string lines;
    for (size_t i = 0; i < pushes.size(); ++i) {
        std::string alert;
        const auto aps = pushes[i].find("aps");
        if (aps != pushes[i].end() && aps->is_object()) {
            const auto text = aps->find("alert");
            if (text != aps->end() && text->is_string()) alert = text->get<std::string>();
        }
        // A push whose alert is missing or not a string still gets its line, which keeps the
        // numbers in step with payloadFor().
        lines += std::to_string(i + 1) + ". " + (alert.empty() ? "(no text)" : alert) + "\n";
    }
    return lines;
}
