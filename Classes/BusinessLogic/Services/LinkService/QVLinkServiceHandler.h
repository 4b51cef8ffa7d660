#pragma once

#include "Classes/BusinessLogic/Services/LinkService/QVLinkService.h"
#include "Platform/Foundation/RegularExpression.h"

#include <optional>
#include <string>

// One registered pattern, compiled once; a pattern that does not compile never matches.
class QVLinkServiceHandler {
public:
    QVLinkServiceHandler(std::string pattern, QVLinkService::Handler block);

    const std::string& pattern() const { return pattern_; }
    const QVLinkService::Handler& block() const { return block_; }
    // The capture groups of every match in the path, in order (empty for a group that took no
    // part); nothing when the pattern is not found.
    std::optional<std::vector<std::string>> capturesInPath(const std::string& path) const;

private:
    std::string pattern_;
    QVLinkService::Handler block_;
    std::optional<platform::RegularExpression> expression_;
};
