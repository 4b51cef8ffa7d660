#include "App/Web/FrameDelta.h"
#include "App/Web/FrameMessage.h"
#include "App/Web/WebFrontEnd.h"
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
// after the release), a click on a button and a typed character (how soon their result shows).
// Times are the page's own: from the input event to the canvas being painted. Without Chromium
// (scripts/setup --browser) the browser benchmarks say so in their label and measure nothing.
// The client's cost of one frame of a drag, drawing and encoding, is measured on its own.

namespace {

constexpr int kCards = 300;
constexpr double kCardHeight = 120;
// The pointer moves as a mouse reports it: every 16 ms.
constexpr auto kMoveInterval = std::chrono::milliseconds(16);
constexpr int kDragMoves = 30;
constexpr double kDragStep = 8;
constexpr double kAnswerSeconds = 60;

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
    std::shared_ptr<Cards> cards = std::make_shared<Cards>();

    void viewDidLoad() override {
        setTitle("Feed");
        view()->setBackgroundColor(platform::Color{0.93, 0.93, 0.95, 1});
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

// What the page records: when its picture was painted and when inputs came, on its own clock.
constexpr const char* kRecorder =
    "(() => { const screen = document.getElementById('screen');"
    " window.bench = {paints: [], moves: [], downs: [], keys: []};"
    " new MutationObserver(() => bench.paints.push(performance.now()))"
    "   .observe(screen, {attributes: true, attributeFilter: ['data-version']});"
    " screen.addEventListener('pointermove', e => bench.moves.push(e.timeStamp));"
    " screen.addEventListener('pointerdown', e => bench.downs.push(e.timeStamp));"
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
            return browser.evaluate(kRecorder).has_value();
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

size_t paintCount(browsertest::HeadlessBrowser& browser) {
    const auto count = browser.evaluate("bench.paints.length");
    return count && count->is_number() ? count->get<size_t>() : 0;
}

void BM_WebDragFollowsThePointer(benchmark::State& state) {
    auto& session = Session::shared();
    if (!session.ready()) {
        state.SetLabel(session.problem());
        for (auto _ : state) {
        }
        return;
    }
    double firstFrame = 0, dragFPS = 0, glideFrames = 0;
    for (auto _ : state) {
        session.screen().list->table->setContentOffset({0, 0});
        const auto recorded = session.drive([&](browsertest::HeadlessBrowser& browser) {
            browser.evaluate("bench.paints = []; bench.moves = []; true");
            const double x = session.left + 187;
            double y = session.top + 600;
            browser.mouse("mousePressed", x, y);
            for (int move = 0; move < kDragMoves; ++move) {
                std::this_thread::sleep_for(kMoveInterval);
                y -= kDragStep;
                browser.mouse("mouseMoved", x, y);
            }
            browser.mouse("mouseReleased", x, y);
            const auto released = browser.evaluate("performance.now()");
            settle(browser, 0);
            auto marks = browser.evaluate("[bench.paints, bench.moves]");
            if (marks && released) marks->push_back(*released);
            return marks;
        });
        if (!recorded || recorded->size() != 3) {
            state.SkipWithError("the page did not answer");
            return;
        }
        const auto paints = numbers((*recorded)[0]);
        const auto moves = numbers((*recorded)[1]);
        const double released = (*recorded)[2];
        if (moves.empty()) {
            state.SkipWithError("the page saw no move");
            return;
        }
        firstFrame += firstPaintAfter(paints, moves.front());
        const auto during = std::count_if(paints.begin(), paints.end(), [&](double t) {
            return t > moves.front() && t <= released;
        });
        dragFPS += 1000.0 * double(during) / std::max(1.0, released - moves.front());
        glideFrames += double(
            std::count_if(paints.begin(), paints.end(), [&](double t) { return t > released; }));
    }
    const double runs = double(state.iterations());
    state.counters["first_frame_ms"] = firstFrame / runs;
    state.counters["drag_fps"] = dragFPS / runs;
    state.counters["glide_frames"] = glideFrames / runs;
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
    double tap = 0, type = 0;
    size_t typed = 0;
    for (auto _ : state) {
        const auto recorded = session.drive([&](browsertest::HeadlessBrowser& browser) {
            browser.evaluate("bench.paints = []; bench.downs = []; bench.keys = []; true");
            browser.click(session.left + button.x, session.top + button.y);
            settle(browser, 0);
            const size_t painted = paintCount(browser);
            browser.type(std::string(1, "abcdefgh"[typed++ % 8]));
            settle(browser, painted);
            return browser.evaluate("[bench.paints, bench.downs, bench.keys]");
        });
        if (!recorded || recorded->size() != 3) {
            state.SkipWithError("the page did not answer");
            return;
        }
        const auto paints = numbers((*recorded)[0]);
        const auto downs = numbers((*recorded)[1]);
        const auto keys = numbers((*recorded)[2]);
        if (downs.empty() || keys.empty()) {
            state.SkipWithError("the page saw no click or key");
            return;
        }
        tap += firstPaintAfter(paints, downs.front());
        type += firstPaintAfter(paints, keys.front());
    }
    const double runs = double(state.iterations());
    state.counters["tap_ms"] = tap / runs;
    state.counters["type_ms"] = type / runs;
}
BENCHMARK(BM_WebTapAndTypeShow)->Unit(benchmark::kMillisecond)->UseRealTime();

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
