#pragma once

#include "tests/Explorer/ScreenState.h"
#include "tests/Explorer/TapTarget.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

class ExplorerReport;
class WebInput;

namespace platform {
class TouchSynthesizer;
} // namespace platform

namespace platform {
class TabBarController;
} // namespace platform

// Taps through the running client as a member would: on every screen it reaches, each target a
// finger can reach (ScreenTapTargets), by point; a tap that opens a screen not seen before is
// followed once every target of the current screen has had its tap, to a bounded depth (breadth
// first), and each tap ends with the way back to the screen it was made on. Targets that change
// what the member has are tapped after the rest of their screen, and sign-out after everything.
// Faults go to the report: a "No screen yet" line, an exception out of a tap, a screen drawn in
// one colour, an HTTP error status on screen. Main thread only.
class Explorer {
public:
    // `apiURL` tells the client's API requests, which a tap waits for, from the rest.
    Explorer(ExplorerReport& report, int depth, std::string apiURL);
    ~Explorer();
    Explorer(const Explorer&) = delete;
    Explorer& operator=(const Explorer&) = delete;

    // Through landing and the e-mail pages to the tab bar; the problem in words, or nothing.
    std::string signIn(const std::string& email, const std::string& password);
    // The titles of the tab bar's tabs, in order.
    std::vector<std::string> tabTitles() const;
    // Explores the screens of the tab with that title; the problem in words, or nothing. With
    // `through`, only those past the first screen's target of that name; with `skip`, all but
    // those.
    std::string exploreTab(const std::string& title, const std::string& through = {},
                           const std::string& skip = {});
    // Taps the sign-out targets put off until the end.
    void finish();

private:
    // The taps from the tab's first screen to a screen: each target's name, and its point for
    // when the name has changed since (a filter button shows the filter chosen).
    using Path = std::vector<TapTarget>;

    // Taps the screen's targets but those already tapped on its earlier pages (`passed`); a tab's
    // first screen goes on a page further down the list, a few pages deep.
    void exploreScreen(const Path& path, int depth, const std::set<std::string>& passed = {},
                       int page = 0);
    // Taps the target of that name on the screen as it is now, else one at the same point;
    // false when neither is there.
    bool tapTargetLike(const TapTarget& step, const std::string& screen);
    // Returns to the screen the state was captured on, by the way back a member has, or else
    // from the tab's first screen along the path; false when neither gets there.
    bool returnTo(ScreenState& origin, const Path& path);
    bool stepBackTowards(const ScreenState& origin);
    bool replay(const Path& path, const std::string& expectedScreen);
    bool selectTab(const std::string& title);
    // One step back from the screen in front: its back or cancel item, else (a fault) a pop or
    // dismissal as the front end's Back does; false at a tab's first screen.
    bool goBack();
    // Runs what the last input set off until the client is still.
    void settle();
    // No API request is in flight but those given up on.
    bool apiRequestsDone();
    // Reports what the last tap, from `screen` on `target`, brought about.
    void checkFaults(const std::string& screen, const std::string& target, bool newScreen);
    std::string describe(const Path& path) const;
    // The screen's name, marked when an alert is up over it.
    static std::string shownName(const ScreenState& state);
    // The name with the bar items, which tell apart the screens of one class.
    static std::string screenKey(const ScreenState& state);

    ExplorerReport& report_;
    int depth_;
    std::unique_ptr<WebInput> input_;
    std::unique_ptr<platform::TouchSynthesizer> finger_;
    std::string tab_;
    struct PutOff {
        Path path;
        std::string screen;
    };
    std::vector<PutOff> signOuts_;
    std::set<std::string> screensWithoutWayBack_;
    // Filled from any thread.
    std::mutex linesMutex_;
    std::vector<std::string> missingScreenLines_;
    uint64_t consoleToken_ = 0;
    uint64_t requestsToken_ = 0;
    uint64_t startsToken_ = 0;
    std::shared_ptr<std::atomic<uint64_t>> finishedRequests_;
    // The API requests started and ended, counted on the threads that start and end them.
    struct APIRequests {
        std::string url;
        std::atomic<uint64_t> started = 0;
        std::atomic<uint64_t> finished = 0;
    };
    std::shared_ptr<APIRequests> apiRequests_;
    // Requests still in flight when a settle gave up waiting: later settles wait for no more.
    uint64_t givenUp_ = 0;
};
