#pragma once

#include <cstdint>
#include <string>

namespace qvtest {

// A black PNG of any size in few bytes (one-bit grey, deflated): a picture whose header claims far
// more pixels than its file size suggests, as a hostile upload would. 16384 x 4096 takes 8 KB.
std::string blackPNG(uint32_t width, uint32_t height);

} // namespace qvtest
