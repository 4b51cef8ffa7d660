#pragma once

#include "Platform/Foundation/JSON.h"

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>

namespace browsertest {

// Debian's Chromium, headless, driven over the DevTools protocol on a pipe: one page, loaded,
// evaluated and clicked as a member would click it. It runs in a process group of its own with a
// fresh profile, both removed when it goes. Every wait is bounded.
class HeadlessBrowser {
public:
    // The browser's path when it is installed.
    static std::optional<std::filesystem::path> find();
    // Empty, with the reason in `problem`, when the browser does not start.
    static std::unique_ptr<HeadlessBrowser> launch(const std::filesystem::path& executable,
                                                   std::string* problem);

    ~HeadlessBrowser();
    HeadlessBrowser(const HeadlessBrowser&) = delete;
    HeadlessBrowser& operator=(const HeadlessBrowser&) = delete;

    bool navigate(const std::string& url);
    // The value of a script expression in the page (promises awaited); empty on an error.
    std::optional<nlohmann::json> evaluate(const std::string& expression);
    // Until the expression is true; false when `seconds` pass first.
    bool waitFor(const std::string& expression, double seconds);
    // A left click at a point of the page's viewport, in CSS pixels.
    bool click(double x, double y);
    // The mouse wheel turned over a point: the page scrolls by `deltaY` CSS pixels.
    bool wheel(double x, double y, double deltaY);
    // One mouse event at a point of the viewport with the left button held (a drag's press,
    // moves and release): "mousePressed", "mouseMoved", "mouseReleased".
    bool mouse(const std::string& type, double x, double y);
    // Each character pressed and released on the keyboard, in order.
    bool type(const std::string& text);
    // A key without text of its own: "Enter", "Backspace".
    bool press(const std::string& key);
    // One key pressed and released whose value is the text it types, as a keyboard with a letter
    // of another script or an emoji on a key sends it. A flag or a skin tone (four UTF-16 units)
    // is more text than the browser takes with a key: those come from a picker (insertText).
    bool typeKey(const std::string& text);
    // Text committed by an input method or an emoji picker to the focused field, without keys.
    bool insertText(const std::string& text);
    // Text an input method is still composing in the focused field, not yet committed.
    bool compose(const std::string& text);
    // The page's viewport as PNG bytes; empty when the browser does not answer.
    std::optional<std::string> screenshot();

private:
    HeadlessBrowser() = default;
    // Sends a command (to the page's session when `toPage`) and waits for its answer.
    std::optional<nlohmann::json> call(const std::string& method, const nlohmann::json& params,
                                       bool toPage = true);
    bool send(const nlohmann::json& message);
    std::optional<nlohmann::json> receive(double seconds);

    pid_t pid_ = -1;
    int toBrowser_ = -1;
    int fromBrowser_ = -1;
    std::filesystem::path profile_;
    std::string pending_;
    std::string session_;
    int nextId_ = 1;
};

} // namespace browsertest
