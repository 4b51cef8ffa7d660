/*
 * Builds the service's fixed catalogues as JSON and answers lookups over them. Small helpers write
 * the objects, so all entries of one kind have the same keys, and the lookups rely on this because
 * they read keys of const JSON mostly without a check. Each catalogue is a function-local static,
 * built on the first call and handed out by const reference. Finding a tag, level or type walks
 * the same list that is handed out, so a new entry is found without further changes.
 */
#include "Server/Content/Vocabulary.h"

#include <algorithm>
#include <functional>

namespace server {

namespace {

nlohmann::json group(const std::string& title,
                     const std::vector<std::pair<std::string, std::string>>& tags) {
    // An explicit array, so that a group without tags gives [] rather than null.
    nlohmann::json items = nlohmann::json::array();
    for (const auto& [name, slug] : tags)
        items.push_back({{"name", name}, {"slug", slug}});
    return {{"display_title", title}, {"items", items}};
}

// The code and the title each go out under two keys, filled from the same argument so that they
// agree.
nlohmann::json level(const std::string& code, const std::string& title,
                     const std::string& summary) {
    return {{"code", code},
            {"unique_id", code},
            {"display_title", title},
            {"title", title},
            {"summary", summary}};
}

// A leaf keeps an empty children array, which lets a walk descend without a check. A braced list
// of two or more nodes turns into a JSON array because its elements are objects and not name and
// value pairs. A single node in braces may be copied instead of wrapped, depending on the
// compiler, so it needs nlohmann::json::array.
nlohmann::json type(const std::string& code, const std::string& title,
                    nlohmann::json children = nlohmann::json::array()) {
    return {{"code", code}, {"display_title", title}, {"children", std::move(children)}};
}

} // namespace

const nlohmann::json& Vocabulary::tagGroups() {
    static const nlohmann::json groups = nlohmann::json::array({
        group("Asset classes", {{"Private equity", "private-equity"},
                                {"Venture capital", "venture-capital"},
                                {"Real estate", "real-estate"},
                                {"Infrastructure", "infrastructure"},
                                {"Hedge funds", "hedge-funds"},
                                {"Private credit", "private-credit"},
                                {"Public equities", "public-equities"},
                                {"Fixed income", "fixed-income"}}),
        group("Themes", {{"Sustainable investing", "sustainable-investing"},
                         {"Emerging markets", "emerging-markets"},
                         {"Energy transition", "energy-transition"},
                         {"Healthcare", "healthcare"},
                         {"Technology", "technology"},
                         {"Co-investment", "co-investment"}}),
        group("Practice", {{"Manager selection", "manager-selection"},
                           {"Risk management", "risk-management"},
                           {"Asset allocation", "asset-allocation"},
                           {"Fund governance", "fund-governance"}}),
        // More than a screen shows at once, and with a tag of the themes.
        group("Sectors", {{"Agriculture", "agriculture"},
                          {"Aerospace", "aerospace"},
                          {"Automotive", "automotive"},
                          {"Banking", "banking"},
                          {"Biotechnology", "biotechnology"},
                          {"Chemicals", "chemicals"},
                          {"Consumer goods", "consumer-goods"},
                          {"Education", "education"},
                          {"Financial services", "financial-services"},
                          {"Healthcare", "healthcare"},
                          {"Hospitality", "hospitality"},
                          {"Insurance", "insurance"},
                          {"Logistics", "logistics"},
                          {"Media", "media"},
                          {"Metals and mining", "metals-and-mining"},
                          {"Oil and gas", "oil-and-gas"},
                          {"Pharmaceuticals", "pharmaceuticals"},
                          {"Retail", "retail"},
                          {"Semiconductors", "semiconductors"},
                          {"Telecommunications", "telecommunications"},
                          {"Transportation", "transportation"},
                          {"Utilities", "utilities"}}),
    });
    return groups;
}

// Compares slugs exactly and returns a copy of the first match. The slug healthcare stands under
// both Themes and Sectors with the same name, so it does not matter which is found; a repeated
// slug with another name would give the earlier one.
std::optional<nlohmann::json> Vocabulary::tag(const std::string& slug) {
    for (const auto& group : tagGroups())
        for (const auto& item : group["items"])
            if (item["slug"] == slug) return item;
    return std::nullopt;
}

std::vector<std::string> Vocabulary::tagSlugs() {
    std::vector<std::string> slugs;
    for (const auto& group : tagGroups()) {
        for (const auto& item : group["items"]) {
            auto slug = item["slug"].get<std::string>();
            // The 40 entries give 39 slugs: healthcare keeps its twelfth place, from Themes, and
            // is skipped when Sectors brings it again.
            if (std::find(slugs.begin(), slugs.end(), slug) == slugs.end()) slugs.push_back(slug);
        }
    }
    return slugs;
}

const nlohmann::json& Vocabulary::investorLevels() {
    static const nlohmann::json levels = nlohmann::json::array({
        level("QVROLE_0100_EXPERIENCED", "Experienced investor",
              "You allocate capital or advise those who do."),
        level("QVROLE_0200_JUNIOR", "Early-career investor",
              "You are building a career in investing."),
        level("QVROLE_0300_STUDENT", "Student", "You study finance or a related field."),
        level("QVROLE_0400_OTHER", "Other", "You work alongside the investment industry."),
    });
    return levels;
}

std::optional<nlohmann::json> Vocabulary::investorLevel(const std::string& code) {
    for (const auto& level : investorLevels())
        if (level["code"] == code) return level;
    return std::nullopt;
}

// Compares with a literal and not with the list, so this code and the entry in investorLevels()
// must change together.
bool Vocabulary::isStudentLevel(const std::string& code) {
    return code == "QVROLE_0300_STUDENT";
}

// Codes must be unique across the whole tree, not just among siblings, because the walks below
// stop at the first match.
const nlohmann::json& Vocabulary::investorTypes() {
    static const nlohmann::json types = nlohmann::json::array({
        type("QVIT_ASSET_OWNER", "Asset owner",
             {type("QVIT_PENSION_FUND", "Pension fund"), type("QVIT_ENDOWMENT", "Endowment"),
              type("QVIT_FAMILY_OFFICE", "Family office",
                   {type("QVIT_SINGLE_FAMILY_OFFICE", "Single-family office"),
                    type("QVIT_MULTI_FAMILY_OFFICE", "Multi-family office")}),
              type("QVIT_INSURER", "Insurer")}),
        type("QVIT_ASSET_MANAGER", "Asset manager",
             {type("QVIT_HEDGE_FUND", "Hedge fund"), type("QVIT_PRIVATE_EQUITY", "Private equity"),
              type("QVIT_LONG_ONLY", "Long-only manager")}),
        type("QVIT_ADVISOR", "Advisor",
             {type("QVIT_CONSULTANT", "Investment consultant"),
              type("QVIT_PLACEMENT_AGENT", "Placement agent")}),
    });
    return types;
}

// Walks depth first, a parent before its children. For QVIT_MULTI_FAMILY_OFFICE it passes the
// asset owner, pension fund, endowment, family office and single-family office nodes, then matches
// the sixth.
std::optional<nlohmann::json> Vocabulary::investorType(const std::string& code) {
    std::optional<nlohmann::json> found;
    // A std::function, because a lambda held in auto could not name itself in its own body.
    std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& nodes) {
        for (const auto& node : nodes) {
            // Ends the loops of the outer levels once a deeper call has found the node.
            if (found) return;
            if (node["code"] == code) {
                found = {{"code", node["code"]}, {"display_title", node["display_title"]}};
                return;
            }
            visit(node["children"]);
        }
    };
    visit(investorTypes());
    return found;
}

bool Vocabulary::isInvestorTypeLeaf(const std::string& code) {
    // Unset until the code is met, which keeps a group's false apart from a search still going on.
    std::optional<bool> leaf;
    std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& nodes) {
        for (const auto& node : nodes) {
            if (leaf) return;
            if (node["code"] == code) {
                leaf = !node.contains("children") || node["children"].empty();
                return;
            }
            if (node.contains("children")) visit(node["children"]);
        }
    };
    visit(investorTypes());
    // An unknown code gets the same answer as a group: QVIT_FAMILY_OFFICE gives false,
    // QVIT_SINGLE_FAMILY_OFFICE true.
    return leaf.value_or(false);
}

// Listed alphabetically by hand; nothing here sorts them, so a new title has to go in at its place
// to keep the order.
const std::vector<std::string>& Vocabulary::jobTitles() {
    static const std::vector<std::string> titles = {
        "Analyst",
        "Associate",
        "Chief Executive Officer",
        "Chief Financial Officer",
        "Chief Investment Officer",
        "Chief Operating Officer",
        "Chief Risk Officer",
        "Deputy Chief Investment Officer",
        "Director of Investments",
        "Director of Research",
        "Head of Alternatives",
        "Head of Fixed Income",
        "Head of Investor Relations",
        "Head of Private Markets",
        "Head of Real Assets",
        "Head of Sustainable Investing",
        "Investment Director",
        "Investment Manager",
        "Investment Officer",
        "Managing Director",
        "Managing Partner",
        "Operating Partner",
        "Partner",
        "Portfolio Manager",
        "Principal",
        "Quantitative Analyst",
        "Research Analyst",
        "Risk Analyst",
        "Senior Investment Officer",
        "Senior Portfolio Manager",
        "Trustee",
        "Vice President",
    };
    return titles;
}

} // namespace server
