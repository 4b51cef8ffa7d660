#pragma once

#include <filesystem>
#include <fstream>
#include <iosfwd>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// What an exploration found, written line by line as it happens, so that a run that ends early
// still names its last tap. Each line is tab-separated:
//   tap     <screen> <target>                   before each tap (the file only)
//   screen  <screen> <taps that led there>      the first time a screen shows
//   nowhere <screen> <target>                   a tap that changed nothing on screen
//   lost    <screen> <taps> <detail>            a screen the exploration could not return to
//                                               (a tap changed what the member has); its other
//                                               targets are passed over
//   fault   <kind> <screen> <target> <detail>   a fault; the run fails
class ExplorerReport {
public:
    ExplorerReport(std::ostream& output, const std::optional<std::filesystem::path>& file);

    void tapping(const std::string& screen, const std::string& target);
    // False when the screen had been reached before.
    bool reached(const std::string& screen, const std::string& path);
    void ledNowhere(const std::string& screen, const std::string& target);
    void lost(const std::string& screen, const std::string& path, const std::string& detail);
    void fault(const std::string& kind, const std::string& screen, const std::string& target,
               const std::string& detail);
    // The closing lines: how many screens, taps that led nowhere and faults.
    void finish();

    const std::set<std::string>& screens() const { return screens_; }
    size_t faultCount() const { return faults_; }

private:
    void write(const std::vector<std::string>& fields, bool toOutput);

    std::ostream& output_;
    std::ofstream file_;
    std::set<std::string> screens_;
    std::set<std::pair<std::string, std::string>> nowhere_;
    size_t taps_ = 0;
    size_t faults_ = 0;
};
