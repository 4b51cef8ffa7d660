/*
 * Runs a registered pattern over a path and flattens the groups of all its matches into one list.
 */
#include "Classes/BusinessLogic/Services/LinkService/QVLinkServiceHandler.h"

QVLinkServiceHandler::QVLinkServiceHandler(std::string pattern, QVLinkService::Handler block)
    : pattern_(std::move(pattern)), block_(std::move(block)),
      expression_(platform::RegularExpression::create(pattern_)) {}

std::optional<std::vector<std::string>>
QVLinkServiceHandler::capturesInPath(const std::string& path) const {
    if (!expression_) return std::nullopt;
    auto matches = expression_->allMatches(path);
    if (matches.empty()) return std::nullopt;
    std::vector<std::string> captures;
    for (const auto& match : matches) {
        // Group 0 is the whole match, so captures start at 1. A pattern without groups yields an
        // empty list, which still counts as found.
        for (size_t group = 1; group < match.groups.size(); ++group)
            captures.push_back(match.groups[group].text.value_or(""));
    }
    return captures;
}
