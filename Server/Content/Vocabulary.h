#pragma once

#include "Platform/Foundation/JSON.h"

#include <optional>
#include <string>
#include <vector>

namespace server {

// The fixed lists of the service: interest tags in groups, investor levels, the investor type
// tree and job titles, each in the JSON form its catalogue endpoint answers.
class Vocabulary {
public:
    // [{"display_title", "items": [{"name", "slug"}]}]
    static const nlohmann::json& tagGroups();
    static std::optional<nlohmann::json> tag(const std::string& slug);
    // [{"code", "unique_id", "display_title", "title", "summary"}]
    static const nlohmann::json& investorLevels();
    static std::optional<nlohmann::json> investorLevel(const std::string& code);
    static bool isStudentLevel(const std::string& code);
    // [{"code", "display_title", "children": [...]}]
    static const nlohmann::json& investorTypes();
    // The node of that code, without its children.
    static std::optional<nlohmann::json> investorType(const std::string& code);
    // A type with no types under it; a group (a node with children) is not one.
    static bool isInvestorTypeLeaf(const std::string& code);
    static const std::vector<std::string>& jobTitles();
    // Every tag slug once, in catalogue order; a tag may stand in several groups.
    static std::vector<std::string> tagSlugs();
};

} // namespace server
