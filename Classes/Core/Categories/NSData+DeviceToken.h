#pragma once

#include <string>
#include <string_view>

namespace DataDeviceToken {

// The push device token as text: each byte as two lower-case hex digits, no separators.
std::string deviceToken(std::string_view bytes);

} // namespace DataDeviceToken
