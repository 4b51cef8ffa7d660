#include "App/Web/FrameDelta.h"
#include "App/Web/FrameMessage.h"
#include "App/Web/WebFrontEnd.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Drawing/ScreenRenderer.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "Platform/UI/TextField.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"
#include "tests/Browser/HeadlessBrowser.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// The browser front end as a person feels it, in headless Chromium over the DevTools protocol:
// a feed-like list of cards with shadows, dragged by the mouse (how soon the first moved picture
// shows after the pointer first moves, pictures a second while it drags, pictures of the glide
// after the release and how long it lasts), a click on a button and a typed character (how soon
// their result shows). The application's loader turning, whose pictures must come at the display's
// rate; a still screen is measured on the real feed (RealFeedBenchmark). Times are the page's own:
// from the input event to the canvas being painted. Without Chromium (scripts/setup --browser) the
// browser benchmarks say so in their label and measure nothing. The client's cost of one frame of a
// drag, drawing and encoding, is measured on its own.

namespace {

constexpr int kCards = 300;
constexpr double kCardHeight = 120;
// The pointer moves as a mouse reports it: every 16 ms.
constexpr auto kMoveInterval = std::chrono::milliseconds(16);
constexpr int kDragMoves = 30;
constexpr double kDragStep = 8;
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

// What the page records: when it painted a frame (its version, whether it moved a band of the
// picture, whether its dump showed an awaited text) and when inputs came, on its own clock.
constexpr const char* kRecorder =
    "(() => { const screen = document.getElementById('screen');"
    " if (typeof window.paint !== 'function') return false;"
    " window.bench = {paints: [], versions: [], movedPaints: [], shown: [], awaited: null,"
    "   moves: [], downs: [], ups: [], keys: []};"
    " const paint = window.paint;"
    " window.paint = async (header, body) => { await paint(header, body);"
    "   const now = performance.now(); bench.paints.push(now); bench.versions.push(header.version);"
    "   if (header.moves.length > 0) bench.movedPaints.push(now);"
    "   if (bench.awaited && typeof header.dump === 'string' && "
    "header.dump.includes(bench.awaited))"
    "     { bench.shown.push(now); bench.awaited = null; } };"
    " screen.addEventListener('pointermove', e => bench.moves.push(e.timeStamp));"
    " screen.addEventListener('pointerdown', e => bench.downs.push(e.timeStamp));"
    " screen.addEventListener('pointerup', e => bench.ups.push(e.timeStamp));"
    " document.addEventListener('keydown', e => bench.keys.push(e.timeStamp));"
    " return true; })()";

// The front end, the browser on its page and the list screen, for the whole run.
class Session {
public:
    static Session& shared() {
        static Session session;
        return session;
    }

    bool ready() const { return browser_ != nullptr; }
    const std::string& problem() const { return problem_; }
    Screen& screen() { return screen_; }

    // Runs the browser's part on a thread of its own while the main loop serves the client.
    template <class Work> auto drive(Work work) {
        auto done = std::async(std::launch::async, [this, work] { return work(*browser_); });
        platform::RunLoop::main().runUntil(
            [&] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            kAnswerSeconds * 4);
        return done.get();
    }

    // The screen's top-left corner in the page.
    double left = 0;
    double top = 0;

private:
    Session() {
        const auto executable = browsertest::HeadlessBrowser::find();
        if (!executable) {
            problem_ = "chromium is not installed (scripts/setup --browser)";
            return;
        }
        platform::KeyboardDriver::shared().reset();
        web_ = WebFrontEnd::start(0, &problem_, kAnswerSeconds);
        if (!web_) return;
        browser_ = browsertest::HeadlessBrowser::launch(*executable, &problem_);
        if (!browser_) return;
        const bool opened = drive([this](browsertest::HeadlessBrowser& browser) {
            if (!browser.navigate(web_->address()) ||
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

    Screen screen_;
    std::unique_ptr<WebFrontEnd> web_;
    std::unique_ptr<browsertest::HeadlessBrowser> browser_;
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

// The list from its top dragged up by the mouse and let go to glide: what the page recorded (its
// paints, moves, versions and paints that moved a band) and when the button came up.
std::optional<nlohmann::json> dragTheList(Session& session) {
    session.screen().list->table->setContentOffset({0, 0});
    return session.drive([&](browsertest::HeadlessBrowser& browser) {
        // The jump back to the top is painted before the drag starts.
        quiet(browser);
        browser.evaluate("bench.paints = []; bench.versions = []; bench.movedPaints = [];"
                         " bench.moves = []; true");
        const double x = session.left + 187;
        double y = session.top + 600;
        browser.mouse("mousePressed", x, y);
        auto next = std::chrono::steady_clock::now();
        for (int move = 0; move < kDragMoves; ++move) {
            next += kMoveInterval;
            std::this_thread::sleep_until(next);
            y -= kDragStep;
            browser.mouse("mouseMoved", x, y);
        }
        browser.mouse("mouseReleased", x, y);
        const auto released = browser.evaluate("performance.now()");
        settle(browser, 0);
        auto marks =
            browser.evaluate("[bench.paints, bench.moves, bench.versions, bench.movedPaints]");
        if (marks && released) marks->push_back(*released);
        return marks;
    });
}

void BM_WebDragFollowsThePointer(benchmark::State& state) {
    auto& session = Session::shared();
    if (!session.ready()) {
        state.SetLabel(session.problem());
        for (auto _ : state) {
        }
        return;
    }
    // The session's first drag fills the browser's and the client's caches: it is not measured.
    dragTheList(session);
    double firstFrame = 0, dragFPS = 0, clientFPS = 0, moveRate = 0, glideFrames = 0, glideTime = 0;
    for (auto _ : state) {
        const auto recorded = dragTheList(session);
        if (!recorded || recorded->size() != 5) {
            state.SkipWithError("the page did not answer");
            return;
        }
        const auto paints = numbers((*recorded)[0]);
        const auto moves = numbers((*recorded)[1]);
        const auto versions = numbers((*recorded)[2]);
        const auto movedPaints = numbers((*recorded)[3]);
        const double released = (*recorded)[4];
        if (moves.empty()) {
            state.SkipWithError("the page saw no move");
            return;
        }
        firstFrame += firstPaintAfter(movedPaints, moves.front());
        const auto during = std::count_if(paints.begin(), paints.end(), [&](double t) {
            return t > moves.front() && t <= released;
        });
        const double dragTime = std::max(1.0, released - moves.front());
        moveRate += 1000.0 * double(moves.size()) / dragTime;
        dragFPS += 1000.0 * double(during) / dragTime;
        // The client's versions of the screen during the drag, painted or passed over.
        if (during > 0 && versions.size() == paints.size()) {
            const auto first = std::upper_bound(paints.begin(), paints.end(), moves.front());
            const auto firstIndex = size_t(first - paints.begin());
            const auto lastIndex = firstIndex + size_t(during) - 1;
            const double before = firstIndex > 0 ? versions[firstIndex - 1] : versions[0] - 1;
            clientFPS += 1000.0 * (versions[lastIndex] - before) / dragTime;
        }
        glideFrames += double(
            std::count_if(paints.begin(), paints.end(), [&](double t) { return t > released; }));
        if (!paints.empty()) glideTime += std::max(0.0, paints.back() - released);
    }
    const double runs = double(state.iterations());
    state.counters["first_frame_ms"] = firstFrame / runs;
    state.counters["drag_fps"] = dragFPS / runs;
    state.counters["drag_client_fps"] = clientFPS / runs;
    state.counters["moves_per_s"] = moveRate / runs;
    state.counters["glide_frames"] = glideFrames / runs;
    state.counters["glide_ms"] = glideTime / runs;
}
BENCHMARK(BM_WebDragFollowsThePointer)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the input event in the page to its result painted, for a click and a typed key.
void BM_WebTapAndTypeShow(benchmark::State& state) {
    auto& session = Session::shared();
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
    const bool editing = session.drive([&](browsertest::HeadlessBrowser& browser) {
        browser.evaluate("bench.paints = []; true");
        return browser.click(session.left + field.x, session.top + field.y) && settle(browser, 0);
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
        const auto recorded = session.drive([&](browsertest::HeadlessBrowser& browser) {
            browser.evaluate(
                "bench.paints = []; bench.shown = []; bench.downs = []; bench.ups = [];"
                " bench.keys = [];"
                " bench.awaited = '" +
                awaited + "'; true");
            browser.click(session.left + button.x, session.top + button.y);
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
std::optional<std::vector<double>> watchPaints(Session& session) {
    const auto recorded = session.drive([](browsertest::HeadlessBrowser& browser) {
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
    auto& session = Session::shared();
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
        const auto watched = watchPaints(session);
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
        session.drive([](browsertest::HeadlessBrowser& browser) { return quiet(browser); });
    }
    state.counters["animation_fps"] = rate / double(state.iterations());
}
BENCHMARK(BM_WebAnimationFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

// The client's part of one frame of a drag: the list moved by a finger's step, the screen drawn,
// compared with the last one and what changed encoded.
void BM_WebDragFrameCost(benchmark::State& state) {
    Screen screen;
    auto table = screen.list->table;
    auto before = platform::ScreenRenderer::renderScreen();
    double offset = 0;
    size_t bytes = 0;
    for (auto _ : state) {
        offset += kDragStep;
        table->setContentOffset({0, offset});
        auto after = platform::ScreenRenderer::renderScreen();
        const auto delta = FrameDelta::between(&before, after);
        bytes += FrameMessage::encode(1, {375, 667}, std::nullopt, delta, after).size();
        before = std::move(after);
    }
    state.counters["bytes_per_frame"] = double(bytes) / double(state.iterations());
}
BENCHMARK(BM_WebDragFrameCost)->Unit(benchmark::kMillisecond);

} // namespace
