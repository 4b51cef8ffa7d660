#pragma once

#include "Platform/Foundation/QVError.h"
#include "tests/support/MainLoop.h"

#include <memory>
#include <optional>
#include <tuple>
#include <utility>

namespace qvtest {

// What a service delivered to one completion.
template <class... Results> struct ServiceOutcome {
    int calls = 0;
    std::tuple<Results...> results;
    std::optional<QVError> error;

    template <size_t I> const auto& result() const { return std::get<I>(results); }
};

// A completion that records into the outcome.
template <class... Results>
auto recordInto(const std::shared_ptr<ServiceOutcome<Results...>>& outcome) {
    return [outcome](Results... results, std::optional<QVError> error) {
        outcome->results = std::make_tuple(std::move(results)...);
        outcome->error = std::move(error);
        ++outcome->calls;
    };
}

// Runs the main loop until the completion ran.
template <class... Results>
bool waitForOutcome(const std::shared_ptr<ServiceOutcome<Results...>>& outcome) {
    return runMainLoopUntil([&] { return outcome->calls > 0; });
}

} // namespace qvtest
