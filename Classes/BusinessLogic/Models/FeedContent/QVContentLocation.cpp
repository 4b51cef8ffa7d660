/*
 * Joins the parts that have text: "Paris" and "France" give "Paris, France", an empty city and
 * "France" give "France".
 */
#include "Classes/BusinessLogic/Models/FeedContent/QVContentLocation.h"

std::string QVContentLocation(const std::optional<std::string>& city,
                              const std::optional<std::string>& country) {
    std::string location;
    for (const auto* part : {&city, &country}) {
        if (!*part || (*part)->empty()) continue;
        if (!location.empty()) location += ", ";
        location += **part;
    }
    return location;
}
