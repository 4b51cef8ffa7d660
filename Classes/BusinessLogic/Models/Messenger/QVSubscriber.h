#pragma once

#include <any>
#include <functional>

// A subscription of a listener service, and the token to end it: subscribers are told apart by
// identity. The handler receives what the service delivers (a model object held in a shared_ptr,
// or a list of them); a subscriber without a handler is skipped.
class QVSubscriber {
public:
    virtual ~QVSubscriber() = default;

    std::function<void(const std::any& object)> handler;
};
