/*
 * Plays a person at the client running in this process. Steps that look for something run the main
 * loop until the screen shows it, then tap a point through the touch synthesizer; typing and
 * return go straight to the field being edited, without a wait, so a field must be in editing
 * before them. signIn and closeThePushPrompt chain such steps, where an empty string means go on
 * and the first reason ends the chain.
 */
#include "tests/EndToEnd/DeviceMember.h"

#include "Platform/UI/ScreenDump.h"
#include "Platform/UI/TextInput.h"
#include "tests/EndToEnd/ScreenTargets.h"
#include "tests/support/MainLoop.h"

#include <functional>

namespace endtoend {

namespace {

constexpr const char* kPushPrompt = "ENABLE NOTIFICATIONS";

using Step = std::function<std::string()>;

std::string takeInTurn(const std::vector<Step>& steps) {
    for (const auto& step : steps) {
        if (auto problem = step(); !problem.empty()) return problem;
    }
    return {};
}

// As the front ends' text of the screen shows it.
bool shows(const std::string& text) {
    return platform::ScreenDump::dump().find(text) != std::string::npos;
}

} // namespace

std::string DeviceMember::signIn(const std::string& email, const std::string& password) {
    // "LOG IN" is awaited before the second field is tapped, since the e-mail page has a text
    // field too and the password could otherwise land there. The last step only presses return:
    // what follows is for the caller to wait for.
    return takeInTurn({
        [&] { return tap("JOIN WITH EMAIL"); },
        [&] { return waitToSeeAnyOf({"Enter email address to login or signup"}); },
        [&] { return tapTheTextField(); },
        [&] { return type(email); },
        [&] { return pressReturn(); },
        [&] { return waitToSeeAnyOf({"LOG IN"}); },
        [&] { return tapTheTextField(); },
        [&] { return type(password); },
        [&] { return pressReturn(); },
    });
}

std::string DeviceMember::closeThePushPrompt() {
    // The prompt has to be seen before it is tapped away: waitNotToSee succeeds at once on a
    // screen where the text has not come up yet.
    return takeInTurn({
        [&] { return waitToSeeAnyOf({kPushPrompt}); },
        [&] {
            return tapAt({187.5, 120});
        },
        [&] { return waitNotToSee(kPushPrompt); },
    });
}

std::string DeviceMember::waitToSeeAnyOf(const std::vector<std::string>& texts) {
    const bool seen = qvtest::runMainLoopUntil([&] {
        for (const auto& text : texts)
            if (shows(text)) return true;
        return false;
    });
    // `texts` must hold at least one entry, as the failure message takes the first. It names that
    // one alone, even when several were awaited; the dump after it is taken once the wait is over.
    return seen ? std::string()
                : "the screen never showed \"" + texts.front() + "\"; it showed:\n" +
                      platform::ScreenDump::dump();
}

std::string DeviceMember::waitNotToSee(const std::string& text) {
    return qvtest::runMainLoopUntil([&] { return !shows(text); })
               ? std::string()
               : "the screen kept showing \"" + text + "\"";
}

std::string DeviceMember::tap(const std::string& text) {
    if (!qvtest::runMainLoopUntil(
            [&] { return ScreenTargets::centreOfViewShowing(text).has_value(); }))
        return "nothing on screen showed \"" + text + "\"";
    return tapAt(*ScreenTargets::centreOfViewShowing(text));
}

std::string DeviceMember::tapAt(platform::Point point) {
    return finger_.tapAtPoint(point) ? std::string() : "the tap was not taken";
}

std::string DeviceMember::tapTheTextField() {
    if (!qvtest::runMainLoopUntil([] { return ScreenTargets::centreOfTextField().has_value(); }))
        return "no text field showed";
    return tapAt(*ScreenTargets::centreOfTextField());
}

std::string DeviceMember::waitToEdit() {
    return qvtest::runMainLoopUntil(
               [] { return platform::TextInput::firstResponderInput() != nullptr; })
               ? std::string()
               : "no text field came to be edited; the screen showed:\n" +
                     platform::ScreenDump::dump();
}

std::string DeviceMember::type(const std::string& text) {
    auto input = platform::TextInput::firstResponderInput();
    if (!input) return "no text field is being edited";
    input->insertText(text);
    return {};
}

std::string DeviceMember::pressReturn() {
    auto input = platform::TextInput::firstResponderInput();
    if (!input) return "no text field is being edited";
    input->pressReturn();
    return {};
}

} // namespace endtoend
