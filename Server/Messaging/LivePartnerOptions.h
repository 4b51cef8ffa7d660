#pragma once

#include <chrono>

namespace server {

// How a chat partner who is not signed in answers a member: after `viewed` it reads the message,
// `typing` later it starts typing, and `reply` after that its answer arrives. The default reply
// comes within the clients' typing interval (3 s), so the typing shown runs into the answer.
// Tests set every delay to zero: the three still come in that order.
struct LivePartnerOptions {
    bool enabled = true;
    std::chrono::milliseconds viewed{800};
    std::chrono::milliseconds typing{600};
    std::chrono::milliseconds reply{2200};
};

} // namespace server
