#pragma once

#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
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

// The row's request, with its parameters filled by `fill` and its path components by `place`,
// each only when given.
template <class Row, class Fill = Unset, class Place = Unset>
EndpointMaker makeRow(Fill fill = {}, Place place = {}) {
    return [=](QVRequestCreator& creator) -> std::shared_ptr<QVRequestProtocol> {
        auto request = creator.requestWithClass<Row>();
        if constexpr (!std::is_same_v<Fill, Unset>) request->fillParameters(fill);
        if constexpr (!std::is_same_v<Place, Unset>) request->fillPathComponents(place);
        return request;
    };
}

} // namespace qvtest
