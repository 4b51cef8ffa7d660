#pragma once

#include "Classes/BusinessLogic/Models/Base/BaseObject.h"
#include "Classes/BusinessLogic/Requests/QVRequestProtocol.h"
#include "tests/Server/ClientStack.h"

#include "Platform/Foundation/JSON.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace qvtest {

// One endpoint row of the client, sent through the client's request stack, and what its caller
// reads from the answer, checked by mapping the answer through the client's own models.
struct EndpointCase {
    std::string name;
    std::function<std::shared_ptr<QVRequestProtocol>(ClientStack&)> make;
    std::function<void(const nlohmann::json& answer, const Outcome& outcome)> check = {};
    // The envelope's status code of the success, when a caller compares it.
    std::string code = "SUCCESS";
};

struct NoFill {
    void operator()(auto&) const {}
};

// The row's request, with new parameters filled by `fill` and new path components filled by
// `place`, each only when given.
template <class Row, class Fill = NoFill, class Place = NoFill>
std::function<std::shared_ptr<QVRequestProtocol>(ClientStack&)> row(Fill fill = {},
                                                                    Place place = {}) {
    return [=](ClientStack& client) -> std::shared_ptr<QVRequestProtocol> {
        auto request = client.request<Row>();
        if constexpr (!std::is_same_v<Fill, NoFill>) {
            auto parameters = std::make_shared<typename Row::Parameters>();
            fill(*parameters);
            request->parameters = parameters;
        }
        if constexpr (!std::is_same_v<Place, NoFill>) {
            auto components = std::make_shared<typename Row::PathComponents>();
            place(*components);
            request->pathComponents = components;
        }
        return request;
    };
}

// The elements of an optional list; none when it is absent.
template <class T> std::vector<T> listOf(const std::optional<std::vector<T>>& list) {
    return list.value_or(std::vector<T>());
}

// An answer's object mapped through the client's own model class.
template <class T> std::shared_ptr<T> mapped(const nlohmann::json& json) {
    return BaseObject::objectWithProperties<T>(json);
}

inline auto withID(std::string uniqueID) {
    return [uniqueID](auto& components) { components.uniqueID = uniqueID; };
}

// Sends every case in order (later cases may rely on earlier ones) and checks that each is
// answered with a successful envelope that the client's validator accepts.
void runCases(ClientStack& client, const std::vector<EndpointCase>& cases);

} // namespace qvtest
