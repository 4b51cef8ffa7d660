#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The flags of quovana-explore.
class ExplorerOptions {
public:
    // The server to explore against ("http://127.0.0.1:8375/api/v1/"); without one the explorer
    // starts a sample server of its own and signs in as the first member of its sheet.
    std::optional<std::string> apiURL;
    std::string email;
    std::string password;
    // The tab whose screens are explored, by its title; empty explores from every tab.
    std::string startTab;
    // With a start tab: explores only past the first screen's target of that name ("button 'All
    // bookmarks'"), as one shard, while another passes over it (`skip`).
    std::string through;
    std::string skip;
    // How many taps deep from the tab's first screen.
    int depth = 3;
    // Where the report is written as the exploration goes, besides standard output.
    std::optional<std::filesystem::path> reportFile;
    bool help = false;

    static const std::string& usage();
    // The options the arguments (without the program name) ask for, or a message naming the
    // first one that is not understood.
    static std::optional<ExplorerOptions> parse(const std::vector<std::string>& arguments,
                                                std::string& error);
};
