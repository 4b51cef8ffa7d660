/*
 * Turns the body of a device request into a closure that the front end queues on the main thread,
 * so parsing and refusal are over before a device control runs. An unusable body yields no closure
 * and a sentence in `problem` for the page.
 */
#include "App/Web/WebDeviceInput.h"

#include "App/Console/DeviceControls.h"

#include <nlohmann/json.hpp>

namespace {

// Pushes are small; a bound keeps a request from holding the main thread.
constexpr size_t kMaxPushBytes = 4096;

std::optional<std::string> pushText(const nlohmann::json& body) {
    if (!body.contains("push") || !body["push"].is_object()) return std::nullopt;
    auto text = body["push"].dump();
    // Measures the push as serialized again, without the whitespace of the request; exactly 4096
    // bytes still pass.
    if (text.size() > kMaxPushBytes) return std::nullopt;
    return text;
}

} // namespace

std::optional<std::function<std::string()>> deviceInputFor(const nlohmann::json& body,
                                                           std::string& problem) {
    const std::string what =
        body.is_object() && body.contains("do") && body["do"].is_string() ? body["do"] : "";
    if (what == "background") return [] { return DeviceControls::background(); };
    if (what == "foreground") return [] { return DeviceControls::foreground(); };
    if (what == "resign") return [] { return DeviceControls::resign(); };
    // Nothing to run: the front end adds the device status to its reply after an input, so an
    // empty, successful result is enough.
    if (what == "status") return [] { return std::string(); };
    if (what == "push" || what == "action") {
        auto push = pushText(body);
        if (!push) {
            problem = "a push is a JSON object of at most 4096 bytes";
            return std::nullopt;
        }
        // The closure owns a copy of the text, since it runs after this function has returned.
        if (what == "push") return [text = *push] { return DeviceControls::openPush(text); };
        const std::string identifier =
            body.contains("identifier") && body["identifier"].is_string() ? body["identifier"] : "";
        return [identifier, text = *push] { return DeviceControls::pushAction(identifier, text); };
    }
    problem = "the device controls are background, foreground, resign, status, push and action";
    return std::nullopt;
}
