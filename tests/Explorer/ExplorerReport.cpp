/*
 * Counts what an exploration does and writes each event as one tab-separated line, flushed at
 * once. All events go through one writer, which sends them to the file if it is open and, except
 * for taps, to the output stream as well. Two sets hold the screens and the fruitless taps already
 * reported, so that repeats add no line.
 */
#include "tests/Explorer/ExplorerReport.h"

#include <algorithm>
#include <ostream>

namespace {

// A field never carries the separators of the report.
std::string flattened(std::string text) {
    // A title with a line break in it would otherwise split its record in two.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

} // namespace

ExplorerReport::ExplorerReport(std::ostream& output,
                               const std::optional<std::filesystem::path>& file)
    : output_(output) {
    // If the file cannot be opened it stays closed, and the writer passes over it.
    if (file) file_.open(*file, std::ios::trunc);
}

void ExplorerReport::tapping(const std::string& screen, const std::string& target) {
    ++taps_;
    write({"tap", screen, target}, false);
}

bool ExplorerReport::reached(const std::string& screen, const std::string& path) {
    if (!screens_.insert(screen).second) return false;
    write({"screen", screen, path}, true);
    return true;
}

void ExplorerReport::ledNowhere(const std::string& screen, const std::string& target) {
    // The closing count is of different screen and target pairs, while the count of taps includes
    // repeats.
    if (nowhere_.emplace(screen, target).second) write({"nowhere", screen, target}, true);
}

void ExplorerReport::lost(const std::string& screen, const std::string& path,
                          const std::string& detail) {
    write({"lost", screen, path, detail}, true);
}

void ExplorerReport::fault(const std::string& kind, const std::string& screen,
                           const std::string& target, const std::string& detail) {
    ++faults_;
    write({"fault", kind, screen, target, detail}, true);
}

void ExplorerReport::finish() {
    output_ << screens_.size() << " screens reached in " << taps_ << " taps; " << nowhere_.size()
            << " taps led nowhere; " << faults_ << (faults_ == 1 ? " fault" : " faults") << '\n';
    output_.flush();
}

void ExplorerReport::write(const std::vector<std::string>& fields, bool toOutput) {
    std::string line;
    // The first field is the kind of event and not empty, so a later empty field still gets its
    // tab and the columns stay in place.
    for (const auto& field : fields)
        line += (line.empty() ? "" : "\t") + flattened(field);
    line += '\n';
    if (file_.is_open()) file_ << line << std::flush;
    if (toOutput) output_ << line << std::flush;
}
