#include "tests/Explorer/Explorer.h"

#include "App/Web/WebInput.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Drawing/PixelBuffer.h"
#include "Platform/Drawing/ScreenRenderer.h"
#include "Platform/Foundation/Console.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Net/HTTPStartObservers.h"
#include "Platform/Net/HTTPTimingObservers.h"
#include "Platform/UI/ActivityIndicatorView.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/ScreenDump.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TabBar.h"
#include "Platform/UI/TabBarButton.h"
#include "Platform/UI/TabBarController.h"
#include "Platform/UI/TabBarItem.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/WindowStack.h"
#include "tests/Explorer/ClassName.h"
#include "tests/Explorer/ExplorerReport.h"
#include "tests/Explorer/ScreenTapTargets.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <ranges>
#include <sstream>
#include <tuple>

namespace {

// A loaded two-core machine under the sanitizers may take this long over one screen's loads.
constexpr double kStillSeconds = 20;
// Nothing arrived for this long after the client went still: what the tap set off has ended.
constexpr double kQuietSeconds = 0.25;
constexpr int kSettleRounds = 40;
constexpr int kStepsBack = 6;
constexpr double kSignInSeconds = 60;
// The status bar's height in points: the part of the screen the client does not draw.
constexpr double kStatusBarHeight = 20;

// A tab's first screen is explored this many screens' worth down its list.
constexpr int kPagesOfATabsList = 8;
// A page further down: a finger from near the bottom to near the top, held still at the end.
constexpr platform::Point kScrollFrom{187.5, 560};
constexpr platform::Point kScrollTo{187.5, 160};

// The middle of a navigation bar's back item, in screen points.
constexpr platform::Point kBackItemPoint{19, 42};

constexpr const char* kMissingScreen = "No screen yet";
constexpr const char* kHTTPStatus = "HTTP status";
constexpr const char* kPushPrompt = "ENABLE NOTIFICATIONS";
constexpr const char* kCancelAction = "alert action 'Cancel'";

bool hasMovingScrollView(const platform::View& view) {
    if (view.isHidden()) return false;
    if (auto scrollView = dynamic_cast<const platform::ScrollView*>(&view);
        scrollView && scrollView->isDecelerating())
        return true;
    return std::ranges::any_of(view.subviews(),
                               [](const auto& subview) { return hasMovingScrollView(*subview); });
}

// A loader turning where the member sees it: something is still being fetched.
bool hasTurningLoader(const platform::View& view, const platform::Rect& visible) {
    if (view.isHidden() || view.alpha() <= 0) return false;
    const auto frame = view.convertRectToView(view.bounds(), nullptr);
    if (auto loader = dynamic_cast<const KVBLoaderView*>(&view))
        return loader->isAnimating() && !frame.intersection(visible).isEmpty();
    if (auto indicator = dynamic_cast<const platform::ActivityIndicatorView*>(&view))
        return indicator->isAnimating() && !frame.intersection(visible).isEmpty();
    const auto inside = view.clipsToBounds() ? visible.intersection(frame) : visible;
    if (inside.isEmpty()) return false;
    return std::ranges::any_of(
        view.subviews(), [&](const auto& subview) { return hasTurningLoader(*subview, inside); });
}

bool isStill() {
    if (platform::RunLoop::main().hasQueuedBlocks()) return false;
    return std::ranges::none_of(platform::WindowStack::shared().windows(), [](const auto& window) {
        return hasMovingScrollView(*window) ||
               (!window->isHidden() && hasTurningLoader(*window, window->bounds()));
    });
}

// The signed-in tab bar, wherever it stands in the screen window's stacks (screens are pushed
// over it).
std::shared_ptr<platform::TabBarController>
tabBarIn(const std::shared_ptr<platform::ViewController>& controller) {
    if (!controller) return nullptr;
    if (auto tabs = std::dynamic_pointer_cast<platform::TabBarController>(controller)) return tabs;
    if (auto stack = std::dynamic_pointer_cast<platform::NavigationController>(controller)) {
        for (const auto& child : std::views::reverse(stack->viewControllers()))
            if (auto tabs = tabBarIn(child)) return tabs;
    }
    return tabBarIn(controller->presentedViewController());
}

std::shared_ptr<platform::TabBarController> tabBarController() {
    auto window = ScreenState::screenWindow();
    return tabBarIn(window ? window->rootViewController() : nullptr);
}

std::string selectedTabTitle() {
    auto tabs = tabBarController();
    if (!tabs) return {};
    auto selected = tabs->selectedViewController();
    auto item = selected ? selected->tabBarItem() : nullptr;
    return item && item->title() ? *item->title() : std::string();
}

// Below the status bar, every pixel of the same colour.
bool drawnInOneColour() {
    const auto picture = platform::ScreenRenderer::renderScreen();
    const int height = picture.height();
    const int width = picture.width();
    if (width == 0 || height == 0) return true;
    const double scale = static_cast<double>(width) / 375.0;
    const int top = std::min(height - 1, static_cast<int>(kStatusBarHeight * scale));
    const uint32_t* pixels = picture.data();
    const uint32_t first = pixels[static_cast<size_t>(top) * static_cast<size_t>(width)];
    return std::all_of(pixels + static_cast<size_t>(top) * static_cast<size_t>(width),
                       pixels + static_cast<size_t>(height) * static_cast<size_t>(width),
                       [first](uint32_t pixel) { return pixel == first; });
}

// What the screen says about an HTTP error, on an alert or anywhere else.
std::optional<std::string> httpErrorShown() {
    for (const auto& alert : platform::AlertController::presentedAlerts()) {
        const std::string text = alert->title().value_or("") + " " + alert->message().value_or("");
        if (text.find(kHTTPStatus) != std::string::npos) return text;
    }
    std::istringstream dump(platform::ScreenDump::dump());
    for (std::string line; std::getline(dump, line);)
        if (line.find(kHTTPStatus) != std::string::npos)
            return line.substr(line.find_first_not_of(' '));
    return std::nullopt;
}

// Whether the controller is on the way back from the screen in front: in a navigation stack, in
// the selected tab of a tab bar in one (screens are pushed over the tab bar), or among the
// presenters that lead there.
bool leadsTo(const std::shared_ptr<platform::ViewController>& controller,
             const std::shared_ptr<platform::ViewController>& wanted) {
    if (!controller) return false;
    if (controller == wanted) return true;
    if (auto tabs = std::dynamic_pointer_cast<platform::TabBarController>(controller);
        tabs && leadsTo(tabs->selectedViewController(), wanted))
        return true;
    if (auto stack = std::dynamic_pointer_cast<platform::NavigationController>(controller)) {
        for (const auto& child : stack->viewControllers())
            if (leadsTo(child, wanted)) return true;
    }
    auto presented = controller->presentedViewController();
    return presented && !std::dynamic_pointer_cast<platform::AlertController>(presented) &&
           leadsTo(presented, wanted);
}

bool isBelowTheFront(const std::shared_ptr<platform::ViewController>& wanted) {
    auto window = ScreenState::screenWindow();
    return leadsTo(window ? window->rootViewController() : nullptr, wanted);
}

// The selected tab's first screen is in front.
bool atTabRoot() {
    auto tabs = tabBarController();
    auto selected = tabs ? tabs->selectedViewController() : nullptr;
    if (!selected) return false;
    auto stack = std::dynamic_pointer_cast<platform::NavigationController>(selected);
    const auto root =
        stack && !stack->viewControllers().empty() ? stack->viewControllers().front() : selected;
    return ScreenState::frontController() == root;
}

// A bar's back or cancel item, or a Cancel or Done button: how a member leaves a screen.
bool isWayBack(const TapTarget& target) {
    const auto& name = target.name;
    return (name.starts_with("bar item ") &&
            (name.ends_with("TopBack") || name.ends_with("TopCancel"))) ||
           name == "button 'Cancel'" || name == "button 'Done'";
}

bool isAt(const ScreenState& origin) {
    const auto now = ScreenState::capture();
    return now.controller == origin.controller && now.alertShown == origin.alertShown &&
           now.keyboardShown == origin.keyboardShown;
}

} // namespace

Explorer::Explorer(ExplorerReport& report, int depth, std::string apiURL)
    : report_(report), depth_(depth), input_(std::make_unique<WebInput>()),
      finger_(std::make_unique<platform::TouchSynthesizer>()),
      finishedRequests_(std::make_shared<std::atomic<uint64_t>>(0)),
      apiRequests_(std::make_shared<APIRequests>()) {
    apiRequests_->url = std::move(apiURL);
    consoleToken_ = platform::Console::observers().addObserver([this](const std::string& line) {
        if (line.find(kMissingScreen) == std::string::npos) return;
        std::lock_guard lock(linesMutex_);
        missingScreenLines_.push_back(line);
    });
    requestsToken_ = platform::HTTPTimingObservers::shared().addObserver(
        [count = finishedRequests_, api = apiRequests_](const platform::HTTPTiming& timing) {
            ++*count;
            if (timing.url.starts_with(api->url)) ++api->finished;
        });
    startsToken_ = platform::HTTPStartObservers::shared().addObserver(
        [api = apiRequests_](const std::string& url) {
            if (url.starts_with(api->url)) ++api->started;
        });
}

Explorer::~Explorer() {
    platform::Console::observers().removeObserver(consoleToken_);
    platform::HTTPTimingObservers::shared().removeObserver(requestsToken_);
    platform::HTTPStartObservers::shared().removeObserver(startsToken_);
}

bool Explorer::apiRequestsDone() {
    // Read in this order, a request cannot count as ended without having started.
    const uint64_t finished = apiRequests_->finished;
    const uint64_t inFlight = apiRequests_->started - finished;
    givenUp_ = std::min(givenUp_, inFlight);
    return inFlight <= givenUp_;
}

void Explorer::settle() {
    auto& loop = platform::RunLoop::main();
    // Waits for the requests the input set off as well, so a loaded machine's slow answers are
    // not taken for taps that led nowhere.
    const auto stillAndAnswered = [this] { return isStill() && apiRequestsDone(); };
    for (int round = 0; round < kSettleRounds; ++round) {
        if (!loop.runUntil(stillAndAnswered, kStillSeconds)) {
            const uint64_t finished = apiRequests_->finished;
            givenUp_ = apiRequests_->started - finished;
        }
        const uint64_t requests = *finishedRequests_;
        const std::string dump = platform::ScreenDump::dump();
        loop.runUntil([&] { return *finishedRequests_ != requests || !isStill(); }, kQuietSeconds);
        loop.runUntil(stillAndAnswered, kStillSeconds);
        if (*finishedRequests_ == requests && platform::ScreenDump::dump() == dump) return;
    }
}

std::string Explorer::signIn(const std::string& email, const std::string& password) {
    const auto shows = [](const std::string& text) {
        return std::function<bool()>(
            [text] { return platform::ScreenDump::dump().find(text) != std::string::npos; });
    };
    auto& loop = platform::RunLoop::main();
    // Taps the first target whose name starts so, once one shows.
    const auto tapFirst = [&](const std::string& prefix) {
        std::optional<platform::Point> point;
        loop.runUntil(
            [&] {
                for (const auto& target : ScreenTapTargets::onScreen()) {
                    if (!target.name.starts_with(prefix)) continue;
                    point = target.point;
                    return true;
                }
                return false;
            },
            kSignInSeconds);
        if (point) input_->tap(*point);
        settle();
        return point.has_value();
    };
    const auto enter = [&](const std::string& text) {
        const bool typed =
            tapFirst("field ") && input_->type(text).empty() && input_->pressReturn().empty();
        settle();
        return typed;
    };
    if (!tapFirst("button 'JOIN WITH EMAIL'")) return "landing never offered JOIN WITH EMAIL";
    if (!enter(email) || !loop.runUntil(shows("LOG IN"), kSignInSeconds))
        return "the e-mail page did not lead to the password page";
    if (!enter(password)) return "the password page did not take the password";
    if (!loop.runUntil([] { return tabBarController() != nullptr; }, kSignInSeconds))
        return "the tab bar never showed after sign-in";
    settle();
    // A first sign-in asks about notifications; a tap above the sheet closes it.
    if (shows(kPushPrompt)()) {
        input_->tap({187.5, 120});
        settle();
    }
    return {};
}

std::vector<std::string> Explorer::tabTitles() const {
    std::vector<std::string> titles;
    if (auto tabs = tabBarController()) {
        for (const auto& item : tabs->tabBar()->items())
            titles.push_back(item->title().value_or(""));
    }
    return titles;
}

bool Explorer::selectTab(const std::string& title) {
    auto tabs = tabBarController();
    if (!tabs) return false;
    const auto& items = tabs->tabBar()->items();
    for (size_t index = 0; index < items.size(); ++index) {
        if (items[index]->title() != title) continue;
        const auto button = tabs->tabBar()->itemViews()[index];
        input_->tap(platform::TouchSynthesizer::screenPointOfViewCenter(button));
        settle();
        return selectedTabTitle() == title;
    }
    return false;
}

std::string Explorer::exploreTab(const std::string& title, const std::string& through,
                                 const std::string& skip) {
    tab_ = title;
    if (!selectTab(title)) return "no tab is titled \"" + title + "\"";
    const auto origin = ScreenState::capture();
    report_.reached(screenKey(origin), "tab '" + title + "'");
    if (through.empty()) {
        exploreScreen({}, 0, skip.empty() ? std::set<std::string>{} : std::set{skip});
        return {};
    }
    // Found by its name, and tapped again by its point once its name changes (a filter chosen).
    const auto targets = ScreenTapTargets::onScreen();
    const auto step = std::ranges::find_if(
        targets, [&](const TapTarget& target) { return target.name == through; });
    if (step == targets.end() || !tapTargetLike(*step, origin.name))
        return "the tab's first screen has no " + through;
    const auto reached = ScreenState::capture();
    checkFaults(origin.name, through, reached.controller != origin.controller);
    report_.reached(screenKey(reached), describe({*step}));
    exploreScreen({*step}, 1);
    return {};
}

void Explorer::exploreScreen(const Path& path, int depth, const std::set<std::string>& passed,
                             int page) {
    auto origin = ScreenState::capture();
    auto targets = ScreenTapTargets::onScreen();
    // The tabs were tapped from the tab's first screen; a list of its own there (a filter's)
    // shows the same tab bar.
    const bool tabsTapped = depth > 0 && atTabRoot();
    std::erase_if(targets, [&](const TapTarget& target) {
        return passed.contains(target.name) || (tabsTapped && target.tab);
    });
    // The bar's items first: they lead to the screen's own screens (a group's settings); but its
    // way back after the rest, as leaving needs the way in again. A field changes the screen in
    // ways the way back may not undo (a search mode), and tabs leave it for another shard's: both
    // after the rest, before what changes the member's things.
    std::ranges::stable_sort(targets, {}, [](const TapTarget& target) {
        return std::tuple(target.order, target.tab, target.name.starts_with("field "),
                          isWayBack(target), !target.name.starts_with("bar item "));
    });
    std::vector<TapTarget> deeper;
    for (const auto& target : targets) {
        auto next = path;
        next.push_back(target);
        if (target.order == TapTarget::Order::SignOut) {
            signOuts_.push_back({std::move(next), shownName(origin)});
            continue;
        }
        const auto before = ScreenState::capture();
        if (!tapTargetLike(target, origin.name)) continue;
        const auto after = ScreenState::capture();
        const bool moved = after.controller != before.controller;
        const bool alerted = after.alertShown && !before.alertShown;
        // An action of a sheet over a tab's first screen that changes what the screen lists (a
        // filter) leads to a list of its own.
        const bool filtered = before.alertShown && !after.alertShown && !moved &&
                              target.name != kCancelAction && atTabRoot();
        checkFaults(origin.name, target.name, moved);
        if (!moved && after.alertShown == before.alertShown && after.dump == before.dump) {
            report_.ledNowhere(origin.name, target.name);
        } else if (moved || alerted || filtered) {
            const std::string key =
                filtered ? screenKey(after) + " filtered by " + target.name : screenKey(after);
            const bool firstTime = report_.reached(key, describe(next));
            if (firstTime && !target.tab && depth + 1 < depth_) deeper.push_back(target);
        }
        if (!returnTo(origin, path)) return;
    }
    for (const auto& target : deeper) {
        auto next = path;
        next.push_back(target);
        if (!tapTargetLike(target, origin.name)) continue;
        exploreScreen(next, depth + 1);
        if (!returnTo(origin, path)) return;
    }
    if (depth > 0 || page + 1 >= kPagesOfATabsList) return;
    TapTarget scroll;
    scroll.name = "the list scrolled a page";
    scroll.scroll = true;
    auto next = path;
    next.push_back(scroll);
    const std::string before = platform::ScreenDump::dump();
    tapTargetLike(scroll, origin.name);
    if (platform::ScreenDump::dump() == before) return;
    auto tapped = passed;
    for (const auto& target : targets)
        tapped.insert(target.name);
    exploreScreen(next, depth, tapped, page + 1);
}

bool Explorer::tapTargetLike(const TapTarget& step, const std::string& screen) {
    constexpr double kSamePlace = 1;
    if (step.scroll) {
        report_.tapping(screen, step.name);
        finger_->pan(kScrollFrom, kScrollTo);
        settle();
        return true;
    }
    const auto targets = ScreenTapTargets::onScreen();
    auto target =
        std::ranges::find_if(targets, [&](const TapTarget& t) { return t.name == step.name; });
    if (target == targets.end()) {
        target = std::ranges::find_if(targets, [&](const TapTarget& t) {
            return std::abs(t.point.x - step.point.x) < kSamePlace &&
                   std::abs(t.point.y - step.point.y) < kSamePlace;
        });
    }
    if (target == targets.end()) return false;
    report_.tapping(screen, target->name);
    try {
        input_->tap(target->point);
        settle();
    } catch (const std::exception& error) {
        report_.fault("exception", screen, target->name, error.what());
    }
    return true;
}

void Explorer::checkFaults(const std::string& screen, const std::string& target, bool newScreen) {
    std::vector<std::string> lines;
    {
        std::lock_guard lock(linesMutex_);
        lines.swap(missingScreenLines_);
    }
    for (const auto& line : lines)
        report_.fault("no screen", screen, target, line);
    if (auto error = httpErrorShown()) report_.fault("http error", screen, target, *error);
    if (newScreen && drawnInOneColour())
        report_.fault("one colour", screen, target, ScreenState::capture().name);
}

bool Explorer::stepBackTowards(const ScreenState& origin) {
    const auto now = ScreenState::capture();
    if (now.alertShown && !origin.alertShown) {
        // The way out a member takes: the cancel action, else the first that is not destructive.
        const auto alert = platform::AlertController::presentedAlerts().front();
        std::shared_ptr<platform::AlertAction> chosen;
        for (const auto& action : alert->actions()) {
            if (!action->isEnabled()) continue;
            if (action->style() == platform::AlertActionStyle::Cancel) {
                chosen = action;
                break;
            }
            if (!chosen && action->style() != platform::AlertActionStyle::Destructive)
                chosen = action;
        }
        for (const auto& target : ScreenTapTargets::onScreen()) {
            if (chosen && target.name == "alert action '" + chosen->title().value_or("") + "'") {
                input_->tap(target.point);
                return true;
            }
        }
        return false;
    }
    if (now.keyboardShown && !origin.keyboardShown) {
        if (auto window = ScreenState::screenWindow()) window->endEditing();
        platform::KeyboardDriver::shared().hide();
        return true;
    }
    if (!tab_.empty() && selectedTabTitle() != tab_) return selectTab(tab_);
    // Back from here would not lead there: the screen was left for good.
    if (!isBelowTheFront(origin.controller)) return false;
    return goBack();
}

bool Explorer::returnTo(ScreenState& origin, const Path& path) {
    for (int step = 0; step < kStepsBack && !origin.alertShown && !isAt(origin); ++step) {
        try {
            if (!stepBackTowards(origin)) break;
            settle();
        } catch (const std::exception& error) {
            report_.fault("exception", ScreenState::capture().name, "back", error.what());
        }
    }
    if (isAt(origin)) return true;
    if (!replay(path, shownName(origin))) return false;
    origin = ScreenState::capture();
    return true;
}

bool Explorer::replay(const Path& path, const std::string& expectedScreen) {
    // To the tab's first screen.
    for (int step = 0; step < kStepsBack * 2; ++step) {
        try {
            if (ScreenState::capture().alertShown ||
                platform::KeyboardDriver::shared().isVisible() || selectedTabTitle() != tab_) {
                ScreenState anywhere;
                if (!stepBackTowards(anywhere)) break;
            } else if (atTabRoot()) {
                break;
            } else if (!goBack()) {
                break;
            }
            settle();
        } catch (const std::exception& error) {
            report_.fault("exception", ScreenState::capture().name, "back", error.what());
        }
    }
    for (const auto& step : path) {
        if (!tapTargetLike(step, ScreenState::capture().name)) break;
    }
    const std::string reached = shownName(ScreenState::capture());
    if (reached == expectedScreen) return true;
    report_.lost(expectedScreen, describe(path), "went back to " + reached);
    return false;
}

void Explorer::finish() {
    for (const auto& [path, screen] : signOuts_) {
        const Path before(path.begin(), path.end() - 1);
        if (!replay(before, screen)) continue;
        if (!tapTargetLike(path.back(), screen)) continue;
        checkFaults(screen, path.back().name, true);
        report_.reached(screenKey(ScreenState::capture()), describe(path));
        // One sign-out ends the session the others would need.
        return;
    }
}

std::string Explorer::shownName(const ScreenState& state) {
    return state.alertShown ? state.name + " + alert '" + state.alertTitle + "'" : state.name;
}

std::string Explorer::screenKey(const ScreenState& state) {
    if (state.alertShown) return shownName(state);
    const std::string name =
        state.content.empty() ? state.name : state.name + " (" + state.content + ")";
    return state.barItems.empty() ? name : name + " [" + state.barItems + "]";
}

bool Explorer::goBack() {
    // The screen's own way back, as a member would take it.
    const auto targets = ScreenTapTargets::onScreen();
    const auto way = std::ranges::find_if(targets, isWayBack);
    if (way != targets.end()) {
        input_->tap(way->point);
        return true;
    }
    const auto front = ScreenState::frontController();
    if (!front) return false;
    auto stack = front->navigationController();
    const bool pushed = stack && stack->viewControllers().size() > 1;
    auto presenter = front->presentingViewController();
    if (!pushed && !presenter) return false;
    const auto state = ScreenState::capture();
    if (screensWithoutWayBack_.insert(shownName(state)).second) {
        // Where the bar's back item stands: another window there hides it.
        const auto cover = ScreenTapTargets::windowTakingPoint(kBackItemPoint);
        if (cover && cover != ScreenState::screenWindow() && cover->rootViewController()) {
            report_.fault("covered way back", shownName(state), "-",
                          "the window of " + classNameOf(*cover->rootViewController()) +
                              " covers the bar");
        } else {
            report_.fault("no way back", shownName(state), "-",
                          "no back or cancel item on a screen opened over another");
        }
    }
    // What the front end's Back does: pop, or close what was presented.
    if (pushed) {
        stack->popViewControllerAnimated(true);
    } else {
        presenter->dismissViewControllerAnimated(true);
    }
    return true;
}

std::string Explorer::describe(const Path& path) const {
    std::string text = "tab '" + tab_ + "'";
    for (const auto& step : path)
        text += " > " + step.name;
    return text;
}
