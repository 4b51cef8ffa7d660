#pragma once

#include <string>
#include <vector>

namespace browsertest {
class HeadlessBrowser;
} // namespace browsertest

namespace endtoend {

// A member at the browser front end: every step is a click or a key in the page, as a person
// makes it, and every wait is bounded. Each step answers what went wrong, or nothing. Runs off the
// main thread while the main loop serves the client; what it needs to know of the screen it asks
// the main queue.
class BrowserMember {
public:
    BrowserMember(browsertest::HeadlessBrowser& browser, std::string address);

    std::string openThePage();
    // Until the screen's text dump shows the text.
    std::string waitToSee(const std::string& text);
    // Until the dump shows any of the texts; `seen` gets the first one found.
    std::string waitToSeeAnyOf(const std::vector<std::string>& texts, std::string* seen);
    // Clicks the front-most view that shows the text, once the screen shows it.
    std::string tap(const std::string& text);
    // Clicks the front-most text field, once the screen shows one.
    std::string tapTheTextField();
    std::string type(const std::string& text);
    std::string pressReturn();

private:
    std::string clickAt(double x, double y);
    std::string waitForTheClient();

    browsertest::HeadlessBrowser& browser_;
    const std::string address_;
};

} // namespace endtoend
