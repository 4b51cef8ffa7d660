/*
 * Times the drawing of a whole window: as pixels, as a PNG, and as pixels with the in-memory
 * picture cache emptied before each frame. TableScreen shows a navigation controller holding a
 * ListScreen, whose viewDidLoad builds the table and hands it ScreenRows as both data source and
 * delegate. The namedImages flag passes from TableScreen through ListScreen to ScreenRows, and
 * swaps the generated thumbnails for named pictures. TableScreen draws one frame as it is built,
 * so a benchmark's timed loop starts on a screen already drawn once.
 */
#include "Platform/Drawing/ScreenRenderer.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ImageCache.h"
#include "Platform/UI/ImageLoader.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Far more rows than fit: at 30 points each, the table's 603 points show about 20 of them.
constexpr int kScreenRows = 100;
// 20 rows fill the screen under the navigation bar.
constexpr double kRowHeight = 30;
constexpr int kThumbnailPixels = 48;

// Named pictures of the feed's rows and bars, as its first frame shows them.
const char* const kRowImageNames[] = {
    "iconLoadingNewsSimple", "iconLoadingNewsBig", "iconLoadingEvent",       "iconFeedShare",
    "iconFeedBookmark",      "iconNewsPlay",       "imgFeedGradientBigNews",
};

const char* const kTitles[] = {
    "Quarterly results beat expectations",
    "Syndicate allocation meeting",
    "New role at the fund",
    "Fixed income desks report record volumes",
};

// A thumbnail with real pixels, so each row draws a picture and not a placeholder.
platform::Image thumbnail(int seed) {
    std::vector<uint8_t> rgba(kThumbnailPixels * kThumbnailPixels * 4);
    for (int y = 0; y < kThumbnailPixels; ++y) {
        for (int x = 0; x < kThumbnailPixels; ++x) {
            // Pixels lie row by row, four bytes each: x = 1, y = 1 starts at byte (48 + 1) * 4 =
            // 196.
            uint8_t* p = &rgba[static_cast<size_t>(y * kThumbnailPixels + x) * 4];
            // The cast keeps the low eight bits, so the ramp wraps for seeds above 0: x = 47 with
            // seed 3 gives 235 + 120 = 355, stored as 99.
            p[0] = static_cast<uint8_t>(x * 5 + seed * 40);
            p[1] = static_cast<uint8_t>(y * 5);
            p[2] = static_cast<uint8_t>(128 + seed * 20);
            p[3] = 255;
        }
    }
    return *platform::Image::withPixels(kThumbnailPixels, kThumbnailPixels, std::move(rgba), 2);
}

class ScreenRows : public platform::TableViewDataSource, public platform::TableViewDelegate {
public:
    // Both branches must leave at least one picture in images_, because the cells pick theirs by
    // the row modulo its size.
    explicit ScreenRows(bool namedImages = false) {
        if (!namedImages) {
            for (int i = 0; i < 4; ++i)
                images_.push_back(thumbnail(i));
            return;
        }
        // Each name has to resolve to a picture, since the result is dereferenced without a check.
        for (const char* name : kRowImageNames)
            images_.push_back(*platform::Image::imageNamed(name));
    }

    int64_t tableViewNumberOfRowsInSection(platform::TableView&, int64_t) override {
        return kScreenRows;
    }
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& table,
                                   const platform::IndexPath& path) override {
        // The identifier has to match the one registered in viewDidLoad. A dequeued cell may have
        // served another row, so its picture, fonts and texts are all set again here.
        auto cell = table.dequeueReusableCellWithIdentifierForIndexPath("Row", path);
        const auto row = static_cast<size_t>(path.row);
        // Row 9 takes picture 9 % 4 = 1 among the thumbnails but 9 % 7 = 2 among the named
        // pictures, with title 9 % 4 = 1 either way. The first 20 rows therefore use all seven
        // named pictures.
        cell->imageView()->setImage(images_[row % images_.size()]);
        cell->textLabel()->setFont(platform::Font::systemFontOfSize(14));
        cell->textLabel()->setText(kTitles[row % std::size(kTitles)]);
        cell->detailTextLabel()->setFont(platform::Font::systemFontOfSize(12));
        cell->detailTextLabel()->setText(std::to_string(path.row + 1) + "m");
        return cell;
    }
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView&,
                                                           const platform::IndexPath&) override {
        return kRowHeight;
    }

private:
    std::vector<platform::Image> images_;
};

class ListScreen : public platform::ViewController {
public:
    explicit ListScreen(bool namedImages = false)
        : rows(std::make_shared<ScreenRows>(namedImages)), namedImages_(namedImages) {}

    // Owned here so that the table's data source and delegate live as long as the controller,
    // whatever the table itself holds of them.
    std::shared_ptr<ScreenRows> rows;

    void viewDidLoad() override {
        setTitle("Feed");
        if (namedImages_) {
            navigationItem()->setTitleView(std::make_shared<platform::ImageView>(
                platform::Image::imageNamed("imgTopLogoTxt")));
            navigationItem()->setRightBarButtonItem(platform::BarButtonItem::createWithImage(
                platform::Image::imageNamed("iconNavSearch"), platform::BarButtonItemStyle::Plain,
                nullptr, [](const auto&) {}));
        }
        view()->setBackgroundColor(platform::Color::whiteColor());
        // Starts 64 points down, below the bar, and ends at 64 + 603 = 667, the window's bottom
        // edge.
        auto table = std::make_shared<platform::TableView>(platform::Rect{0, 64, 375, 603});
        table->registerClassForCellReuseIdentifier(
            [](const std::string& identifier) {
                // The style must be one with a detail label, as the cell code writes to it.
                return std::make_shared<platform::TableViewCell>(
                    platform::TableViewCellStyle::Value1, identifier);
            },
            "Row");
        table->setDataSource(rows);
        table->setDelegate(rows);
        view()->addSubview(table);
    }

private:
    bool namedImages_;
};

// The feed-like screen on a window: a navigation bar over a table of 20 visible rows, each with
// a picture, a title and a detail.
struct TableScreen {
    std::shared_ptr<platform::Window> window =
        std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});

    explicit TableScreen(bool namedImages = false) {
        auto navigation = std::make_shared<platform::NavigationController>();
        navigation->setViewControllers({std::make_shared<ListScreen>(namedImages)}, false);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        platform::ScreenRenderer::renderScreen();
    }
    // renderScreen takes no window and draws what is showing, so this one is hidden before the
    // next benchmark puts up its own.
    ~TableScreen() { window->setHidden(true); }
};

void BM_RenderTableScreenToPixels(benchmark::State& state) {
    TableScreen screen;
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::ScreenRenderer::renderScreen());
}
BENCHMARK(BM_RenderTableScreenToPixels)->Unit(benchmark::kMillisecond);

// Uses the same thumbnail screen as the pixel benchmark, so the two times can be compared
// directly.
void BM_RenderTableScreenToPNG(benchmark::State& state) {
    TableScreen screen;
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::ScreenRenderer::renderScreenPNG());
}
BENCHMARK(BM_RenderTableScreenToPNG)->Unit(benchmark::kMillisecond);

// The first frame of a screen of named pictures (the bars' logo and search button, placeholders,
// row buttons, the play button and the big news gradient): every picture is drawn anew, as
// nothing of it is kept yet.
void BM_RenderFirstFrameOfNamedImages(benchmark::State& state) {
    TableScreen screen(true);
    for (auto _ : state) {
        state.PauseTiming();
        // Needed in each iteration, as the constructor's frame and the iterations before have
        // already drawn these pictures. The clock is stopped meanwhile, so the emptying is not
        // counted as drawing.
        platform::ImageLoader::shared().imageCache()->clearMemory();
        state.ResumeTiming();
        benchmark::DoNotOptimize(platform::ScreenRenderer::renderScreen());
    }
}
BENCHMARK(BM_RenderFirstFrameOfNamedImages)->Unit(benchmark::kMillisecond);

} // namespace
