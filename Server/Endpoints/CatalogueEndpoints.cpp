/*
 * Answers lookups for forms: firms and job titles that match a typed query, and the full lists of
 * investor types, tags and countries. The handlers only read shared lists and capture nothing, so
 * they need neither the database nor the member's identity. The country list alone is open to
 * callers who are not signed in.
 */
#include "Server/Endpoints/CatalogueEndpoints.h"

#include "Platform/Foundation/StringUtils.h"
#include "Server/Content/CountryNames.h"
#include "Server/Content/SampleDirectory.h"
#include "Server/Content/Vocabulary.h"
#include "Server/Core/ApiRequest.h"
#include "Server/Core/ApiRouter.h"

#include <unicode/locid.h>

namespace server {

namespace {

// Finds the query anywhere in the text, with both lowercased first. An empty query is found at
// position 0 and so matches everything.
bool matches(const std::string& text, const std::string& query) {
    return platform::lowercasedASCII(text).find(platform::lowercasedASCII(query)) !=
           std::string::npos;
}

} // namespace

void CatalogueEndpoints::addRoutes(ApiRouter& router) {
    router.add("GET", "catalogue/firms/", kMember, [](ApiRequest& request) {
        std::string query = request.text("q").value_or("");
        nlohmann::json firms = nlohmann::json::array();
        // Suggestions keep the directory's order, so a missing or empty `q` gives the first
        // `kMaximumSuggestions` firms. Once the list is full, the size test, which comes first,
        // spares the remaining firms the comparison.
        for (const auto& firm : SampleDirectory::shared().firms())
            if (firms.size() < kMaximumSuggestions && matches(firm.name, query))
                firms.push_back({{"firm_id", firm.firmID}, {"firm_name", firm.name}});
        return ApiAnswer({{"firms", firms}});
    });
    router.add("GET", "catalogue/job-titles/", kMember, [](ApiRequest& request) {
        std::string query = request.text("q").value_or("");
        nlohmann::json titles = nlohmann::json::array();
        // Same matching and limit as for firms, but each suggestion is a plain string without an
        // identifier.
        for (const auto& title : Vocabulary::jobTitles())
            if (titles.size() < kMaximumSuggestions && matches(title, query))
                titles.push_back(title);
        return ApiAnswer({{"job_titles", titles}});
    });
    router.add("GET", "catalogue/investor-types/", kMember, [](ApiRequest&) {
        return ApiAnswer({{"investor_types", Vocabulary::investorTypes()}});
    });
    router.add("GET", "catalogue/tags/", kMember, [](ApiRequest&) {
        return ApiAnswer({{"tags", Vocabulary::tagGroups()}});
    });
    router.add("GET", "countries", ApiRouter::Access::Public, [](ApiRequest&) {
        nlohmann::json countries = nlohmann::json::array();
        // ICU returns an array of two-letter country codes that ends in a null pointer and belongs
        // to ICU, so the loop stops at the null and frees nothing.
        for (const char* const* code = icu::Locale::getISOCountries(); *code; ++code)
            countries.push_back({{"unique_id", *code}, {"country", CountryNames::name(*code)}});
        return ApiAnswer({{"countries", countries}});
    });
}

} // namespace server
