#pragma once

#include "Classes/BusinessLogic/Services/Analytics/QVAnalyticsService.h"
#include "Classes/BusinessLogic/Services/CrashlyticsErrorLogs/QVCrashlyticsErrorLogsService.h"
#include "Kit/KVBSnacks/KVBSnacks.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"
#include "tests/support/MainLoop.h"
#include "tests/support/ScreenWitness.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace presentationtest {

// Runs what is queued on the main queue, and what that queues, a few turns deep.
inline void drainMainQueue() {
    for (int turn = 0; turn < 5; ++turn)
        platform::RunLoop::main().runPending();
}

// Taps the part of the view that is on its window, at its middle, as a finger on the screen
// would: the touch goes to whatever the window's hit-testing finds there.
inline bool tapVisiblePartOf(const std::shared_ptr<platform::View>& view) {
    auto window = view->window();
    if (!window) return false;
    const platform::Rect shown =
        view->convertRectToView(view->bounds(), nullptr).intersection(window->bounds());
    if (shown.isEmpty()) return false;
    platform::TouchSynthesizer finger;
    return finger.tapAtPoint(platform::Point{shown.midX(), shown.midY()} + window->frame().origin);
}

// Drags a row's content sideways as a finger would, far enough to open its buttons: to the left
// for those under its right edge. False when the drag could not begin.
inline bool dragRowSideways(platform::ScrollView& content, platform::Point from, bool towardsLeft) {
    if (!content.beginDrag(from)) return false;
    for (int step = 0; step < 10; ++step)
        content.dragBy({towardsLeft ? -25.0 : 25.0, 0});
    content.endDrag({0, 0});
    qvtest::runMainLoopUntil([&] { return !content.isDecelerating(); });
    drainMainQueue();
    return true;
}

// Closes the alerts a test left up, so that the next test of the program sees none of them. An
// alert still coming up refuses to be dismissed: its presentation is let end first.
inline void closePresentedAlerts() {
    qvtest::runMainLoopUntil([] {
        for (const auto& alert : platform::AlertController::presentedAlerts()) {
            if (alert->isBeingPresented()) return false;
        }
        return true;
    });
    for (const auto& alert : platform::AlertController::presentedAlerts())
        alert->dismissViewControllerAnimated(false);
    qvtest::runMainQueueUntilEmpty();
}

// Hides the snack bars a test left up: their window lies over every screen of the program's
// later tests and takes the touches meant for their bars' buttons.
inline void closeSnackBars() {
    for (int i = 0; i < 10 && KVBSnacks::sharedInstance()->snacksWindow(); ++i) {
        KVBSnacks::hideActiveSnackBar();
        drainMainQueue();
    }
}

// A visible key window of 375 x 667 points showing a navigation stack, for the life of a test.
class NavigationWindow {
public:
    explicit NavigationWindow(const std::shared_ptr<platform::ViewController>& root,
                              std::shared_ptr<platform::NavigationController> container =
                                  std::make_shared<platform::NavigationController>())
        : window(std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667})),
          navigation(std::move(container)) {
        navigation->setViewControllers({root}, false);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        drainMainQueue();
    }
    ~NavigationWindow() { window->setHidden(true); }
    NavigationWindow(const NavigationWindow&) = delete;
    NavigationWindow& operator=(const NavigationWindow&) = delete;

    std::shared_ptr<platform::Window> window;
    std::shared_ptr<platform::NavigationController> navigation;
};

// One call the analytics service received.
struct AnalyticsCall {
    std::string kind;
    int64_t type = -1;
    std::optional<std::string> label;
    std::optional<double> value;
    std::optional<std::string> stringValue;

    bool operator==(const AnalyticsCall&) const = default;
};

class RecordingAnalyticsService final : public QVAnalyticsService {
public:
    void sendScreenCreatedActionWithScreenName(const std::string& screenName) override {
        calls.push_back({"screen", -1, screenName, std::nullopt, std::nullopt});
    }
    void sendUIActionWithTypeLabelValue(int64_t type, const std::optional<std::string>& label,
                                        std::optional<double> value) override {
        calls.push_back({"numeric", type, label, value, std::nullopt});
    }
    void
    sendUIActionWithTypeLabelStringValue(int64_t type, const std::optional<std::string>& label,
                                         const std::optional<std::string>& stringValue) override {
        calls.push_back({"string", type, label, std::nullopt, stringValue});
    }
    void sendNetworkRequestActionWithTypeDuration(int64_t, double) override {}

    std::vector<AnalyticsCall> calls;
};

class RecordingErrorLogsService final : public QVCrashlyticsErrorLogsService {
public:
    void logError(const QVError& error) override { logErrorWithAdditionalInfo(error, {}); }
    void logErrorWithAdditionalInfo(
        const QVError& error,
        const std::optional<std::map<std::string, std::string>>& additionalInfo) override {
        errors.push_back(error);
        infos.push_back(additionalInfo);
    }

    std::vector<QVError> errors;
    std::vector<std::optional<std::map<std::string, std::string>>> infos;
};

} // namespace presentationtest
