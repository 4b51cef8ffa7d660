#pragma once

#include <string>
#include <string_view>

namespace qvtest {

// The bytes compressed in the gzip format, for answers a test server sends as
// "Content-Encoding: gzip".
std::string gzipped(std::string_view bytes);

} // namespace qvtest
