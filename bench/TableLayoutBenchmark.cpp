/*
 * Times a table of 1000 wrapped-text rows through a reload, a text dump of its first screen and a
 * scroll to the end. One TableRows object is both data source and delegate, so cells and row
 * heights come from the same texts and font. Table and rows are built once, outside the timed
 * loop, and each pass starts from the top again.
 */
#include "Platform/UI/Label.h"
#include "Platform/UI/ScreenDump.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "Platform/UI/TextMeasurer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kTableRows = 1000;
constexpr double kTableWidth = 375;
constexpr double kTableHeight = 667;
// The label's margins inside its row.
constexpr double kTableInset = 15;

const char* const kTableTexts[] = {
    "Quarterly results beat expectations as fixed income desks report record volumes",
    "Short note",
    ("The committee meets on Thursday to discuss the syndicate allocation and the timetable "
     "for the roadshow across three continents"),
    "日本の投資家向けの説明会は来週開催されます",
    "Congratulations 🎉 on the new role at the fund!",
};

// Rows of wrapped text whose heights come from the text measurer, as the screens measure them.
class TableRows : public platform::TableViewDataSource, public platform::TableViewDelegate {
public:
    TableRows() {
        // The number keeps the strings distinct although the texts repeat: row 7 is text 7 % 5 = 2
        // followed by " #7".
        for (int i = 0; i < kTableRows; ++i)
            texts_.push_back(std::string(kTableTexts[i % std::size(kTableTexts)]) + " #" +
                             std::to_string(i));
    }

    int64_t tableViewNumberOfRowsInSection(platform::TableView&, int64_t) override {
        return kTableRows;
    }
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& table,
                                   const platform::IndexPath& path) override {
        // The label is set up in full on each call, so a reused cell keeps nothing of an earlier
        // row.
        auto cell = table.dequeueReusableCellWithIdentifierForIndexPath("Text", path);
        auto label = cell->textLabel();
        label->setNumberOfLines(0);
        label->setFont(font_);
        label->setText(texts_[static_cast<size_t>(path.row)]);
        return cell;
    }
    std::optional<double>
    tableViewHeightForRowAtIndexPath(platform::TableView& table,
                                     const platform::IndexPath& path) override {
        // Text wraps at 375 - 2 * 15 = 345, and the same 30 is added to the measured height. The
        // font must stay the one the cell's label gets, or the heights stop fitting the text.
        const double width = table.bounds().size.width - 2 * kTableInset;
        return platform::TextMeasurer::sizeOfString(texts_[static_cast<size_t>(path.row)], font_,
                                                    width)
                   .height +
               2 * kTableInset;
    }

private:
    platform::Font font_ = platform::Font::systemFontOfSize(15);
    std::vector<std::string> texts_;
};

// Reloads (measuring every row), lays out and dumps the first screen, then scrolls through the
// whole list a screen at a time, laying out the rows that come on screen.
void BM_LayOutDumpAndScrollTable(benchmark::State& state) {
    auto rows = std::make_shared<TableRows>();
    auto table =
        std::make_shared<platform::TableView>(platform::Rect{0, 0, kTableWidth, kTableHeight});
    // The identifier must match the one TableRows dequeues by.
    table->registerClassForCellReuseIdentifier<platform::TableViewCell>("Text");
    table->setDataSource(rows);
    table->setDelegate(rows);
    for (auto _ : state) {
        // The pass before ended at the bottom of the list; without this the dump would not be of
        // the first screen.
        table->setContentOffset({0, 0});
        table->reloadData();
        benchmark::DoNotOptimize(platform::ScreenDump::dumpView(table));
        // Content 2000 high is visited at 0, 667 and 1334, so the last screen may reach past the
        // end.
        for (double y = 0; y < table->contentSize().height; y += kTableHeight) {
            table->setContentOffset({0, y});
            table->layoutIfNeeded();
        }
        benchmark::DoNotOptimize(table->visibleCells().size());
    }
    state.SetItemsProcessed(state.iterations() * kTableRows);
}
BENCHMARK(BM_LayOutDumpAndScrollTable)->Unit(benchmark::kMillisecond);

} // namespace
