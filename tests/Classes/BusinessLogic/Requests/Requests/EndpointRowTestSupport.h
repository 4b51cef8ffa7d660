#pragma once

#include "Classes/BusinessLogic/Requests/QVRequestCreator.h"
#include "Classes/BusinessLogic/Requests/QVRequestProtocol.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace qvtest {

// Builds a configured request of one endpoint row.
using EndpointMaker = std::function<std::shared_ptr<QVRequestProtocol>(QVRequestCreator&)>;

// Leaves the row's parameters or path components unset.
struct Unset {
    void operator()(auto&) const {}
};

// The row's request, with a new `Row::Parameters` filled by `fill` and a new
// `Row::PathComponents` filled by `place`, each only when given.
template <class Row, class Fill = Unset, class Place = Unset>
EndpointMaker makeRow(Fill fill = {}, Place place = {}) {
    return [fill, place](QVRequestCreator& creator) -> std::shared_ptr<QVRequestProtocol> {
        auto request = creator.requestWithClass<Row>();
        if constexpr (!std::is_same_v<Fill, Unset>) {
            auto parameters = std::make_shared<typename Row::Parameters>();
            fill(*parameters);
            request->parameters = parameters;
        }
        if constexpr (!std::is_same_v<Place, Unset>) {
            auto components = std::make_shared<typename Row::PathComponents>();
            place(*components);
            request->pathComponents = components;
        }
        return request;
    };
}

// Path components whose uniqueID is `uniqueID`.
inline auto withID(std::string uniqueID) {
    return [uniqueID](auto& components) { components.uniqueID = uniqueID; };
}

} // namespace qvtest
