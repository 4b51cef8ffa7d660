#include "App/Web/WebFrontEnd.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "Platform/UI/TextField.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"
#include "bench/RealClient.h"
#include "tests/Browser/HeadlessBrowser.h"
#include "tests/EndToEnd/ScreenTargets.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// The browser front end as a person feels it, in headless Chromium over the DevTools protocol,
// with times taken on the page's own clock, from the input event to the canvas being painted. On
// the client as `quovana --web` runs it: the signed-in home feed dragged by the mouse, and the
// landing screen's JOIN WITH EMAIL tapped. On a small list screen of its own: a click on a button
// and a typed character (how soon their result shows), and the application's loader turning,
// whose pictures must come at the display's rate. Without Chromium (scripts/setup --browser) the
// benchmarks say so in their label and measure nothing.

namespace {

constexpr int kCards = 300;
constexpr double kCardHeight = 120;
// The pointer moves as a mouse reports it: every 16 ms.
constexpr auto kMoveInterval = std::chrono::milliseconds(16);
constexpr int kDragMoves = 60;
constexpr double kDragStep = 8;
// Where a drag of the feed starts and ends, between its bars, left of the tab bar's popover of new
// messages, which stands over the middle of the feed and opens the chats when pressed.
constexpr double kFeedColumn = 40;
constexpr double kFeedTop = 120;
constexpr double kFeedBottom = kFeedTop + kDragMoves * kDragStep;
constexpr const char* kJoinWithEmail = "JOIN WITH EMAIL";
constexpr const char* kEmailPage = "Enter email address to login or signup";
constexpr double kAnswerSeconds = 60;
// How long an animated screen is watched.
constexpr double kWatchMilliseconds = 1000;

class Cards : public platform::TableViewDataSource, public platform::TableViewDelegate {
public:
    int64_t tableViewNumberOfRowsInSection(platform::TableView&, int64_t) override {
        return kCards;
    }
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView&,
                                                           const platform::IndexPath&) override {
        return kCardHeight;
    }
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& table,
                                   const platform::IndexPath& path) override {
        auto cell = table.dequeueReusableCellWithIdentifier("card");
        if (cell->contentView()->subviews().empty()) {
            auto card = std::make_shared<platform::View>(platform::Rect{12, 8, 351, 104});
            card->setBackgroundColor(platform::Color::whiteColor());
            card->layer()->setCornerRadius(6);
            card->layer()->setShadowOpacity(0.3);
            card->layer()->setShadowRadius(6);
            card->layer()->setShadowOffset({0, 2});
            auto title = std::make_shared<platform::Label>(platform::Rect{12, 10, 327, 40});
            title->setNumberOfLines(2);
            card->addSubview(title);
            auto body = std::make_shared<platform::Label>(platform::Rect{12, 54, 327, 40});
            body->setNumberOfLines(2);
            card->addSubview(body);
            cell->contentView()->addSubview(card);
        }
        const auto& card = cell->contentView()->subviews().front();
        std::static_pointer_cast<platform::Label>(card->subviews()[0])
            ->setText("Card " + std::to_string(path.row) + ": quarterly results beat expectations");
        std::static_pointer_cast<platform::Label>(card->subviews()[1])
            ->setText("Fixed income desks report record volumes as syndicates close early");
        return cell;
    }
};

class WebListScreen : public platform::ViewController {
public:
    std::shared_ptr<platform::TableView> table;
    std::shared_ptr<platform::Button> button;
    std::shared_ptr<platform::Label> label;
    std::shared_ptr<platform::TextField> field;
    std::shared_ptr<KVBLoaderView> loader;
    std::shared_ptr<Cards> cards = std::make_shared<Cards>();

    void viewDidLoad() override {
        setTitle("Feed");
        view()->setBackgroundColor(platform::Color::fromFractions(0.93, 0.93, 0.95, 1));
        field = std::make_shared<platform::TextField>(platform::Rect{12, 70, 200, 36});
        field->setPlaceholder("Search");
        view()->addSubview(field);
        button = std::make_shared<platform::Button>(platform::Button::Type::System,
                                                    platform::Rect{220, 70, 60, 36});
        button->setTitle("Tap", platform::ControlState::Normal);
        button->addTarget(
            nullptr, "tap",
            [this](const auto&) { label->setText(label->text() == "On" ? "Off" : "On"); },
            platform::ControlEvents::TouchUpInside);
        view()->addSubview(button);
        label = std::make_shared<platform::Label>(platform::Rect{290, 70, 80, 36});
        label->setText("Off");
        view()->addSubview(label);
        loader = std::make_shared<KVBLoaderView>(platform::Rect{340, 76, 24, 24});
        view()->addSubview(loader);
        table = std::make_shared<platform::TableView>(platform::Rect{0, 110, 375, 557});
        table->registerClassForCellReuseIdentifier<platform::TableViewCell>("card");
        table->setDataSource(cards);
        table->setDelegate(cards);
        view()->addSubview(table);
    }
};

struct Screen {
    std::shared_ptr<WebListScreen> list = std::make_shared<WebListScreen>();
    std::shared_ptr<platform::NavigationController> navigation =
        std::make_shared<platform::NavigationController>();
    std::shared_ptr<platform::Window> window =
        std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});

    Screen() {
        navigation->setViewControllers({list}, false);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
    }
};

// What the page records: when it painted a frame (its version, the bytes it read, whether it moved
// a band of the picture, whether its dump showed an awaited text) and when inputs came, on its own
// clock.
constexpr const char* kRecorder =
    "(() => { const screen = document.getElementById('screen');"
    " if (typeof window.paint !== 'function') return false;"
    " window.bench = {paints: [], versions: [], movedPaints: [], shown: [], awaited: null,"
    "   moves: [], downs: [], ups: [], keys: [], bytes: 0};"
    " const paint = window.paint;"
    " window.paint = async (header, body) => { await paint(header, body);"
    "   const now = performance.now(); bench.paints.push(now); bench.versions.push(header.version);"
    "   bench.bytes += body.length;"
    "   if (header.moves.length > 0) bench.movedPaints.push(now);"
    "   if (bench.awaited && typeof header.dump === 'string' && "
    "header.dump.includes(bench.awaited))"
    "     { bench.shown.push(now); bench.awaited = null; } };"
    " screen.addEventListener('pointermove', e => bench.moves.push(e.timeStamp));"
    " screen.addEventListener('pointerdown', e => bench.downs.push(e.timeStamp));"
    " screen.addEventListener('pointerup', e => bench.ups.push(e.timeStamp));"
    " document.addEventListener('keydown', e => bench.keys.push(e.timeStamp));"
    " return true; })()";

// Headless Chromium on a front end's page, recording. Its work runs on a thread of its own while
// the main loop serves the client, as the application's loop would.
class PageInBrowser {
public:
    template <class Work> auto drive(Work work) {
        auto done = std::async(std::launch::async, [this, work] { return work(*browser_); });
        platform::RunLoop::main().runUntil(
            [&] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            kAnswerSeconds * 4);
        return done.get();
    }

    explicit PageInBrowser(const std::string& address) {
        const auto executable = browsertest::HeadlessBrowser::find();
        if (!executable) {
            problem_ = "chromium is not installed (scripts/setup --browser)";
            return;
        }
        browser_ = browsertest::HeadlessBrowser::launch(*executable, &problem_);
        if (!browser_) return;
        const bool opened = drive([&](browsertest::HeadlessBrowser& browser) {
            if (!browser.navigate(address) ||
                !browser.waitFor("Number(document.getElementById('screen').dataset.version) > 0",
                                 kAnswerSeconds))
                return false;
            const auto box = browser.evaluate(
                "(() => { const r = document.getElementById('screen').getBoundingClientRect();"
                " return [r.left, r.top]; })()");
            if (!box || !box->is_array() || box->size() != 2) return false;
            left = (*box)[0];
            top = (*box)[1];
            const auto recording = browser.evaluate(kRecorder);
            return recording && *recording == true;
        });
        if (!opened) {
            problem_ = "the page did not open";
            browser_.reset();
        }
    }

    bool ready() const { return browser_ != nullptr; }
    const std::string& problem() const { return problem_; }

    // The screen's top-left corner in the page.
    double left = 0;
    double top = 0;

private:
    std::unique_ptr<browsertest::HeadlessBrowser> browser_;
    std::string problem_;
};

// The synthetic list screen, its front end and the browser on its page, for one benchmark.
class Session {
public:
    Session() {
        platform::KeyboardDriver::shared().reset();
        web_ = WebFrontEnd::start(0, &problem_, kAnswerSeconds);
        if (!web_) return;
        page_ = std::make_unique<PageInBrowser>(web_->address());
        if (!page_->ready()) {
            problem_ = page_->problem();
            page_.reset();
        }
    }

    bool ready() const { return page_ != nullptr; }
    const std::string& problem() const { return problem_; }
    Screen& screen() { return screen_; }
    PageInBrowser& page() { return *page_; }

private:
    Screen screen_;
    std::unique_ptr<WebFrontEnd> web_;
    std::unique_ptr<PageInBrowser> page_;
    std::string problem_;
};

std::vector<double> numbers(const nlohmann::json& value) {
    std::vector<double> out;
    if (value.is_array())
        for (const auto& item : value)
            if (item.is_number()) out.push_back(item.get<double>());
    return out;
}

// The first paint after `time`, less `time`; -1 when none came.
double firstPaintAfter(const std::vector<double>& paints, double time) {
    const auto found = std::upper_bound(paints.begin(), paints.end(), time);
    return found == paints.end() ? -1 : *found - time;
}

// Until the page painted what an input set off (after `painted` pictures) and then nothing new
// for a while.
bool settle(browsertest::HeadlessBrowser& browser, size_t painted) {
    return browser.waitFor("(() => { const p = bench.paints; return p.length > " +
                               std::to_string(painted) +
                               " && performance.now() - p[p.length - 1] > 300; })()",
                           kAnswerSeconds);
}

// Until the page painted nothing for a while, whatever it painted before.
bool quiet(browsertest::HeadlessBrowser& browser) {
    browser.evaluate("bench.quietFrom = performance.now(); true");
    return browser.waitFor(
        "(() => { const p = bench.paints;"
        " const last = Math.max(bench.quietFrom, p.length ? p[p.length - 1] : 0);"
        " return performance.now() - last > 300; })()",
        kAnswerSeconds);
}

size_t paintCount(browsertest::HeadlessBrowser& browser) {
    const auto count = browser.evaluate("bench.paints.length");
    return count && count->is_number() ? count->get<size_t>() : 0;
}

// What the page recorded of one drag, on its clock, and the client's CPU while the finger moved.
struct Drag {
    std::vector<double> paints;
    std::vector<double> moves;
    std::vector<double> versions;
    std::vector<double> movedPaints;
    double released = 0;
    double bytes = 0;
    double cpuSeconds = 0;
    // Whether the feed was still on screen once the page settled.
    bool onTheFeed = false;
};

// The feed dragged by the mouse, up (`direction` -1) or down, and let go to glide.
std::optional<Drag> dragTheFeed(PageInBrowser& page, double direction) {
    return page.drive([&](browsertest::HeadlessBrowser& browser) -> std::optional<Drag> {
        quiet(browser);
        browser.evaluate("bench.paints = []; bench.versions = []; bench.movedPaints = [];"
                         " bench.moves = []; bench.bytes = 0; true");
        const double x = page.left + kFeedColumn;
        double y = page.top + (direction < 0 ? kFeedBottom : kFeedTop);
        browser.mouse("mousePressed", x, y);
        const double cpuBefore = qvbench::RealClient::cpuSeconds();
        auto next = std::chrono::steady_clock::now();
        for (int move = 0; move < kDragMoves; ++move) {
            next += kMoveInterval;
            std::this_thread::sleep_until(next);
            y += direction * kDragStep;
            browser.mouse("mouseMoved", x, y);
        }
        browser.mouse("mouseReleased", x, y);
        Drag drag;
        drag.cpuSeconds = qvbench::RealClient::cpuSeconds() - cpuBefore;
        const auto released = browser.evaluate("performance.now()");
        settle(browser, 0);
        const auto marks = browser.evaluate(
            "[bench.paints, bench.moves, bench.versions, bench.movedPaints, bench.bytes]");
        if (!released || !released->is_number() || !marks || !marks->is_array() ||
            marks->size() != 5 || !(*marks)[4].is_number())
            return std::nullopt;
        drag.paints = numbers((*marks)[0]);
        drag.moves = numbers((*marks)[1]);
        drag.versions = numbers((*marks)[2]);
        drag.movedPaints = numbers((*marks)[3]);
        drag.bytes = (*marks)[4].get<double>();
        drag.released = released->get<double>();
        const auto onTheFeed = browser.evaluate(
            "document.getElementById('dump').textContent.includes('vc=QVFeedMainViewController')");
        drag.onTheFeed = onTheFeed && onTheFeed->is_boolean() && onTheFeed->get<bool>();
        return drag;
    });
}

// The home feed of the sample server, signed in, dragged in the page by the mouse as a finger
// drags it, up and back down, each time let go to glide: frames painted a second while the finger
// moves and in the glide, the first moved frame after the first move, and the client's CPU for
// each version of the screen it made while the finger moved (drawing, comparing, encoding and
// taking the moves in).
void BM_WebDragRealFeed(benchmark::State& state) {
    qvbench::RealClient client(qvbench::RealClient::Start::OnTheFeed);
    if (!client.problem().empty()) {
        state.SkipWithError(client.problem().c_str());
        return;
    }
    qvbench::RealClient::waitUntilThePicturesHaveLanded();
    PageInBrowser page(client.address());
    if (!page.ready()) {
        state.SetLabel(page.problem());
        for (auto _ : state) {
        }
        return;
    }
    // The first drags fill the browser's and the client's caches: they are not measured.
    dragTheFeed(page, -1);
    dragTheFeed(page, 1);
    double drags = 0, firstFrame = 0, frames = 0, longestGap = 0, moveRate = 0, glideFPS = 0;
    double cpu = 0, versionsMade = 0, movingSeconds = 0, bytes = 0, paintsCounted = 0;
    double unmeasured = 0;
    for (auto _ : state) {
        for (const double direction : {-1.0, 1.0}) {
            const auto drag = dragTheFeed(page, direction);
            if (!drag) {
                state.SkipWithError("the page did not answer");
                return;
            }
            if (!drag->onTheFeed) {
                state.SkipWithError("the drags left the feed: a press opened another screen");
                return;
            }
            // A client starved of CPU may paint no moved band at all before the page settles:
            // that drag is counted as unmeasured, and the run fails only when none was measured.
            if (drag->moves.empty() || drag->movedPaints.empty()) {
                unmeasured += 1;
                continue;
            }
            const auto& paints = drag->paints;
            const auto& versions = drag->versions;
            // The list takes the finger once it has moved past the pan's hysteresis, as on the
            // phone: the first moved frame is awaited from that move.
            const auto following = std::min(
                drag->moves.size() - 1,
                size_t(std::ceil(platform::PanGestureRecognizer::kHysteresis / kDragStep)) - 1);
            firstFrame += firstPaintAfter(drag->movedPaints, drag->moves[following]);
            // The rate is taken over the frames' own span, from the first moved frame to the
            // release: the frames' delay behind the finger does not count as frames missed.
            const auto first =
                std::lower_bound(paints.begin(), paints.end(), drag->movedPaints.front());
            const auto last = std::upper_bound(paints.begin(), paints.end(), drag->released);
            if (last - first < 2 || versions.size() != paints.size()) {
                unmeasured += 1;
                continue;
            }
            const double moving = *(last - 1) - *first;
            drags += 1;
            movingSeconds += moving / 1000;
            frames += double(last - first - 1);
            versionsMade += versions[size_t(last - paints.begin()) - 1] -
                            versions[size_t(first - paints.begin())];
            for (auto paint = first + 1; paint < last; ++paint)
                longestGap = std::max(longestGap, *paint - *(paint - 1));
            moveRate += 1000.0 * double(drag->moves.size()) /
                        std::max(1.0, drag->released - drag->moves.front());
            cpu += drag->cpuSeconds;
            if (paints.end() - last > 1)
                glideFPS +=
                    1000.0 * double(paints.end() - last - 1) / std::max(1.0, paints.back() - *last);
            bytes += drag->bytes;
            paintsCounted += double(paints.size());
        }
    }
    if (drags == 0) {
        state.SkipWithError("no drag was measured: the page saw no move, or painted too little "
                            "while the finger moved");
        return;
    }
    state.counters["unmeasured_drags"] = unmeasured;
    state.counters["drag_fps"] = frames / movingSeconds;
    state.counters["longest_gap_ms"] = longestGap;
    state.counters["first_frame_ms"] = firstFrame / drags;
    // The CPU of the whole process while the finger moved, for each version of the screen made.
    state.counters["cpu_ms_per_frame"] = versionsMade > 0 ? 1000 * cpu / versionsMade : 0;
    // The client's versions of the screen a second while the finger moved, painted or passed
    // over: above the paints' rate, the page is the one behind.
    state.counters["client_fps"] = versionsMade / movingSeconds;
    state.counters["moves_per_s"] = moveRate / drags;
    state.counters["glide_fps"] = glideFPS / drags;
    state.counters["kb_per_frame"] = paintsCounted > 0 ? bytes / paintsCounted / 1024 : 0;
}
BENCHMARK(BM_WebDragRealFeed)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the page recorded of one tap, from the press (on its clock): the awaited text shown, and the
// first frame after the press and after the release.
struct Tap {
    double shown;
    double firstFrame;
    double firstFrameFromRelease;
};

// A click at a point of the screen, until the page's dump shows `awaited`.
std::optional<Tap> tapUntilShown(PageInBrowser& page, platform::Point point,
                                 const std::string& awaited) {
    const auto recorded = page.drive([&](browsertest::HeadlessBrowser& browser) {
        quiet(browser);
        browser.evaluate("bench.paints = []; bench.shown = []; bench.downs = []; bench.ups = [];"
                         " bench.awaited = " +
                         nlohmann::json(awaited).dump() + "; true");
        browser.click(page.left + point.x, page.top + point.y);
        browser.waitFor("bench.shown.length > 0", kAnswerSeconds);
        return browser.evaluate("[bench.paints, bench.downs, bench.ups, bench.shown]");
    });
    if (!recorded || !recorded->is_array() || recorded->size() != 4) return std::nullopt;
    const auto paints = numbers((*recorded)[0]);
    const auto downs = numbers((*recorded)[1]);
    const auto ups = numbers((*recorded)[2]);
    const auto shown = numbers((*recorded)[3]);
    if (downs.empty() || ups.empty() || shown.empty()) return std::nullopt;
    return Tap{shown.front() - downs.front(), firstPaintAfter(paints, downs.front()),
               firstPaintAfter(paints, ups.front())};
}

// The landing screen of the client signed out, as a member first meets it: "JOIN WITH EMAIL"
// clicked in the page until the page shows the e-mail page, then the page's Back to the landing
// again. The first frame after the press and the release say how soon the change begins to show.
// The first tap after launch meets the e-mail page's first loading and first texts: it is
// reported apart.
void BM_WebJoinWithEmail(benchmark::State& state) {
    qvbench::RealClient client(qvbench::RealClient::Start::SignedOut);
    if (!client.problem().empty()) {
        state.SkipWithError(client.problem().c_str());
        return;
    }
    const auto button = endtoend::ScreenTargets::centreOfViewShowing(kJoinWithEmail);
    if (!button) {
        state.SkipWithError("the landing screen shows no JOIN WITH EMAIL");
        return;
    }
    PageInBrowser page(client.address());
    if (!page.ready()) {
        state.SetLabel(page.problem());
        for (auto _ : state) {
        }
        return;
    }
    const auto back = [&] {
        return page.drive([](browsertest::HeadlessBrowser& browser) {
            browser.evaluate("bench.awaited = null; document.getElementById('back').click(); true");
            return browser.waitFor("document.getElementById('dump').textContent.includes(" +
                                       nlohmann::json(kJoinWithEmail).dump() + ")",
                                   kAnswerSeconds);
        });
    };
    const auto first = tapUntilShown(page, *button, kEmailPage);
    if (!first || !back()) {
        state.SkipWithError("the e-mail page never showed, or Back never led to the landing");
        return;
    }
    double shown = 0, firstFrame = 0, fromRelease = 0;
    for (auto _ : state) {
        const auto tap = tapUntilShown(page, *button, kEmailPage);
        if (!tap || !back()) {
            state.SkipWithError("the e-mail page never showed, or Back never led to the landing");
            return;
        }
        shown += tap->shown;
        firstFrame += tap->firstFrame;
        fromRelease += tap->firstFrameFromRelease;
    }
    const double runs = double(state.iterations());
    state.counters["first_tap_shown_ms"] = first->shown;
    state.counters["shown_ms"] = shown / runs;
    state.counters["first_frame_ms"] = firstFrame / runs;
    // A button acts on the release, as on the phone.
    state.counters["first_frame_from_release_ms"] = fromRelease / runs;
}
BENCHMARK(BM_WebJoinWithEmail)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the input event in the page to its result painted, for a click and a typed key.
void BM_WebTapAndTypeShow(benchmark::State& state) {
    Session session;
    if (!session.ready()) {
        state.SetLabel(session.problem());
        for (auto _ : state) {
        }
        return;
    }
    const auto button =
        platform::TouchSynthesizer::screenPointOfViewCenter(session.screen().list->button);
    const auto field =
        platform::TouchSynthesizer::screenPointOfViewCenter(session.screen().list->field);
    // Typing goes to the field, which brings the keyboard up first.
    const bool editing = session.page().drive([&](browsertest::HeadlessBrowser& browser) {
        browser.evaluate("bench.paints = []; true");
        return browser.click(session.page().left + field.x, session.page().top + field.y) &&
               settle(browser, 0);
    });
    if (!editing) {
        state.SkipWithError("the field did not take the click");
        return;
    }
    double tap = 0, tapFromRelease = 0, type = 0;
    size_t typed = 0;
    for (auto _ : state) {
        // The button's result is the label's next text; the press's own picture is not it.
        const std::string awaited =
            session.screen().list->label->text() == "On" ? "text=\\\"Off\\\"" : "text=\\\"On\\\"";
        const auto recorded = session.page().drive([&](browsertest::HeadlessBrowser& browser) {
            browser.evaluate(
                "bench.paints = []; bench.shown = []; bench.downs = []; bench.ups = [];"
                " bench.keys = [];"
                " bench.awaited = '" +
                awaited + "'; true");
            browser.click(session.page().left + button.x, session.page().top + button.y);
            // A loaded machine can pause longer than the quiet spell between the press's picture
            // and the result's.
            browser.waitFor("bench.shown.length > 0", kAnswerSeconds);
            settle(browser, 0);
            const size_t painted = paintCount(browser);
            browser.type(std::string(1, "abcdefgh"[typed++ % 8]));
            settle(browser, painted);
            return browser.evaluate(
                "[bench.paints, bench.downs, bench.keys, bench.shown, bench.ups]");
        });
        if (!recorded || recorded->size() != 5) {
            state.SkipWithError("the page did not answer");
            return;
        }
        const auto paints = numbers((*recorded)[0]);
        const auto downs = numbers((*recorded)[1]);
        const auto keys = numbers((*recorded)[2]);
        const auto shown = numbers((*recorded)[3]);
        const auto ups = numbers((*recorded)[4]);
        if (downs.empty() || ups.empty() || keys.empty() || shown.empty()) {
            state.SkipWithError("the page saw no click or key, or never showed the tap's result");
            return;
        }
        tap += firstPaintAfter(shown, downs.front());
        tapFromRelease += firstPaintAfter(shown, ups.front());
        type += firstPaintAfter(paints, keys.front());
    }
    const double runs = double(state.iterations());
    state.counters["tap_ms"] = tap / runs;
    // A button acts on the release, as on the phone; from the press the driver's own gap between
    // pressing and releasing counts too.
    state.counters["tap_from_release_ms"] = tapFromRelease / runs;
    state.counters["type_ms"] = type / runs;
}
BENCHMARK(BM_WebTapAndTypeShow)->Unit(benchmark::kMillisecond)->UseRealTime();

// The page's paints while it is watched for a while, as times from the start of the watch.
std::optional<std::vector<double>> watchPaints(PageInBrowser& page) {
    const auto recorded = page.drive([](browsertest::HeadlessBrowser& browser) {
        browser.evaluate("bench.paints = []; bench.from = performance.now(); true");
        browser.waitFor("performance.now() - bench.from > " + std::to_string(kWatchMilliseconds),
                        kAnswerSeconds);
        return browser.evaluate("bench.paints.map(t => t - bench.from)");
    });
    if (!recorded) return std::nullopt;
    return numbers(*recorded);
}

// The loader turning on the display link: its pictures a second in the page.
void BM_WebAnimationFrames(benchmark::State& state) {
    Session session;
    if (!session.ready()) {
        state.SetLabel(session.problem());
        for (auto _ : state) {
        }
        return;
    }
    auto loader = session.screen().list->loader;
    double rate = 0;
    for (auto _ : state) {
        loader->startAnimating();
        const auto watched = watchPaints(session.page());
        loader->stopAnimating();
        if (!watched) {
            state.SkipWithError("the page did not answer");
            return;
        }
        // The first tenth of the watch lets the stream start.
        const double from = kWatchMilliseconds / 10;
        const auto counted =
            std::count_if(watched->begin(), watched->end(), [&](double t) { return t > from; });
        rate += 1000.0 * double(counted) / (kWatchMilliseconds - from);
        session.page().drive([](browsertest::HeadlessBrowser& browser) { return quiet(browser); });
    }
    state.counters["animation_fps"] = rate / double(state.iterations());
}
BENCHMARK(BM_WebAnimationFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
