#include "Platform/UI/HTMLConverter.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// One stretch of what server texts hold: paragraphs, runs of bold and italic, links, nested
// lists, entities, and elements dropped with their content in either case.
constexpr const char* kMarkup =
    "<p>The <b>committee</b> meets on <i>Thursday</i> to discuss the <b>syndicate</b> "
    "allocation &amp; the <a href=\"https://example.com/roadshow?id=1&amp;r=2\">roadshow</a>."
    "</p><ul><li>Fixed income <em>desks</em></li><li>Equity <strong>sales</strong><ol><li>Europe"
    "</li><li>Asia &mdash; Japan</li></ol></li></ul><SCRIPT>track('<b>')</script><br>"
    "<b>x</b>y<b>x</b>y<i>z</i>w &#8364;5 &eacute;t&eacute;<STYLE>p{}</Style><div>Q&amp;A</div>";

std::string markupOfSize(size_t size) {
    std::string html;
    while (html.size() + std::char_traits<char>::length(kMarkup) <= size)
        html += kMarkup;
    return html;
}

void BM_HTMLConverterMixedMarkup(benchmark::State& state) {
    const std::string html = markupOfSize(static_cast<size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::HTMLConverter::attributedStringWithHTMLString(html));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(html.size()));
    state.SetComplexityN(static_cast<int64_t>(html.size()));
}
#ifdef NDEBUG
constexpr int64_t kLargestMarkup = 4 << 20;
#else
// The smoke run of a debug build only keeps the benchmark from rotting; the large sizes would
// take most of its time limit.
constexpr int64_t kLargestMarkup = 256 << 10;
#endif

BENCHMARK(BM_HTMLConverterMixedMarkup)
    ->RangeMultiplier(4)
    ->Range(64 << 10, kLargestMarkup)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
