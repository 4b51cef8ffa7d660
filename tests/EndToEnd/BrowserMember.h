#pragma once

#include "Platform/UI/Point.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace browsertest {
class HeadlessBrowser;
} // namespace browsertest

namespace endtoend {

class ClientScreen;

// A member at the browser front end: every step is a click or a key in the page, as a person
// makes it, and every wait is bounded. Each step answers what went wrong, or nothing. Runs off the
// main thread while the client runs; what it needs to know of the screen it asks the client's
// screen (by default, the client in this process through its main queue).
class BrowserMember {
public:
    using Step = std::function<std::string()>;

    // The bound on one step: sign-in and the first feed page go through the sample server, and
    // drawing under the sanitizers on a loaded machine takes seconds.
    static constexpr double kStepSeconds = 90;

    BrowserMember(browsertest::HeadlessBrowser& browser, std::string address);
    BrowserMember(browsertest::HeadlessBrowser& browser, std::string address,
                  std::shared_ptr<ClientScreen> screen);

    // Takes the steps in turn until one fails: what went wrong, or nothing.
    static std::string takeInTurn(const std::vector<Step>& steps);
    // A message row's text, as the screen's dump shows it: a text view the member cannot edit (the
    // input bar's is editable).
    static std::string messageRow(const std::string& text);

    std::string openThePage();
    // From the landing page through the e-mail and password pages; the tab bar is then on its way.
    std::string signIn(const std::string& email, const std::string& password);
    // A first sign-in asks about notifications; a tap above the sheet closes it.
    std::string closeThePushPrompt();
    // Until the screen's text dump shows the text.
    std::string waitToSee(const std::string& text);
    // Until the dump shows any of the texts; `seen` gets the first one found.
    std::string waitToSeeAnyOf(const std::vector<std::string>& texts, std::string* seen);
    // Until the dump shows the texts on lines one after another (a name over its last message), and
    // with `within` given, below the first line that shows it and inside that view.
    std::string waitToSeeInTurn(const std::vector<std::string>& texts,
                                const std::string& within = {}, double seconds = kStepSeconds);
    // Until the screen's text dump no longer shows the text.
    std::string waitNotToSee(const std::string& text);
    // Clicks a point of the screen, in points.
    std::string tapAt(double x, double y);
    // Clicks the front-most view that shows the text, once the screen shows it.
    std::string tap(const std::string& text);
    // Clicks the front-most text field, once the screen shows one.
    std::string tapTheTextField();
    // Clicks the front-most view that shows the named image (an image-only button); the screen
    // shows it already.
    std::string tapTheImage(const std::string& name);
    std::string type(const std::string& text);
    // A key for each character, as a keyboard of the text's script types it.
    std::string typeKeys(const std::string& text);
    // Text an input method or an emoji picker commits, without keys.
    std::string insertText(const std::string& text);
    std::string pressReturn();
    // Until the page's picture of the screen has loaded, as the last input left the screen.
    std::string waitForThePicture();
    // Turns the mouse wheel over the list until the named image shows
    // whole between the navigation bar and the tab bar.
    std::string scrollUntilImageShows(const std::string& name);
    // Turns the wheel down the list until a view showing the text is in view between the bars.
    std::string scrollUntilTextShows(const std::string& text);
    // Finds the chat's row in the list and opens it, until its conversation's title shows the name.
    // The list may reorder or reload between finding a row and the click (a live message, a fresh
    // page): when another chat opened, the member goes back and looks for the row again.
    std::string openChat(const std::string& name);

private:
    // Where the screen's picture lies in the page, in CSS pixels.
    std::optional<platform::Point> screenOrigin();
    std::string clickAt(double x, double y);
    // Turns the wheel over the middle of the list: it moves up by `distance` points (down when
    // negative).
    std::string turnWheel(double distance);
    std::string waitForTheClient();

    browsertest::HeadlessBrowser& browser_;
    const std::string address_;
    const std::shared_ptr<ClientScreen> screen_;
};

} // namespace endtoend
