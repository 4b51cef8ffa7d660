/*
 * Times text layout in two ways: a column of 1000 labels fitted, stacked and dumped as text, and
 * single strings measured directly. The column is built once and laid out again on each pass,
 * while the single strings are new on each iteration, so the second benchmark shows the cost of
 * text not met before in its loop.
 */
#include "Platform/UI/Label.h"
#include "Platform/UI/ScreenDump.h"
#include "Platform/UI/TextMeasurer.h"
#include "Platform/UI/View.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kLabels = 1000;
constexpr double kColumnWidth = 343;

const char* const kLabelTexts[] = {
    "Quarterly results beat expectations as fixed income desks report record volumes",
    "Short note",
    ("The committee meets on Thursday to discuss the syndicate allocation and the timetable "
     "for the roadshow across three continents"),
    "日本の投資家向けの説明会は来週開催されます",
    "Congratulations 🎉 on the new role at the fund!",
};

std::shared_ptr<platform::View> makeColumn() {
    auto column = std::make_shared<platform::View>(platform::Rect{0, 0, 375, 0});
    for (int i = 0; i < kLabels; ++i) {
        auto label = std::make_shared<platform::Label>();
        // The remainders mix line limits, sizes and weights in a pattern that repeats every 12
        // labels: label 4 has limit 0 at 17 semibold, label 6 has limit 2 at 17 regular. Semibold
        // needs a multiple of 4, so it comes only with size 17.
        label->setNumberOfLines(i % 3 == 0 ? 2 : 0);
        label->setFont(platform::Font::systemFontOfSize(i % 2 ? 15 : 17,
                                                        i % 4 ? platform::FontWeight::Regular
                                                              : platform::FontWeight::Semibold));
        label->setText(std::string(kLabelTexts[i % std::size(kLabelTexts)]) + " #" +
                       std::to_string(i));
        column->addSubview(label);
    }
    return column;
}

// Measures every label for the column width, stacks them and dumps the column as text.
void BM_LayOutAndDumpStackedLabels(benchmark::State& state) {
    auto column = makeColumn();
    for (auto _ : state) {
        double y = 0;
        for (const auto& subview : column->subviews()) {
            // The frame comes before sizeToFit to give it the column's width again, whatever the
            // last pass left. Fitted heights of 40 and 20 would put the third label at y = 60.
            subview->setFrame({16, y, kColumnWidth, 0});
            subview->sizeToFit();
            y += subview->frame().size.height;
        }
        // The column's height is known only once the last label is placed.
        column->setFrame({0, 0, 375, y});
        benchmark::DoNotOptimize(platform::ScreenDump::dumpView(column));
    }
    state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_LayOutAndDumpStackedLabels)->Unit(benchmark::kMillisecond);

// The height of a message never measured before, as a conversation's new row asks for it: one
// text of each script, made new by its number.
void BM_MeasureNewMessage(benchmark::State& state) {
    static const char* const kMessages[] = {
        "A live message of ordinary length, number ",
        "رسالة جديدة من المكتب حول تخصيص الصفقة، رقم ",
        "東京のチームは来週の会議に参加します。番号 ",
        "Great quarter 🎉📈 — drinks on the desk 🍾 ",
    };
    const std::string prefix = kMessages[state.range(0)];
    const platform::Font font = platform::Font::systemFontOfSize(16);
    int64_t n = 0;
    for (auto _ : state) {
        // The rising number keeps a string from repeating within the loop, so no earlier result
        // for the same text can answer. Joining the string is part of the time measured.
        benchmark::DoNotOptimize(
            platform::TextMeasurer::sizeOfString(prefix + std::to_string(n++), font, 295));
    }
    state.SetItemsProcessed(state.iterations());
}
// The range holds the indexes of kMessages, one benchmark for each text, and must change with that
// array.
BENCHMARK(BM_MeasureNewMessage)->ArgName("script")->DenseRange(0, 3);

} // namespace
