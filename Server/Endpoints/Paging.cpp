/*
 * Reads page sizes and offsets from a request and refuses negative ones with an error that names
 * the parameter.
 */
#include "Server/Endpoints/Paging.h"

#include "Server/Core/ApiError.h"
#include "Server/Core/ApiRequest.h"

#include <algorithm>

namespace server {

int64_t Paging::limit(const ApiRequest& request, const std::string& name) {
    int64_t limit = request.integer(name, 0);
    if (limit < 0) throw ApiError::invalidParameter(name, "must not be negative");
    // 0 gives 50, 30 stays 30 and 500 becomes 100, so the result lies between 1 and 100.
    return limit == 0 ? kDefaultLimit : std::min(limit, kMaximumLimit);
}

int64_t Paging::offset(const ApiRequest& request, const std::string& name) {
    int64_t offset = request.integer(name, 0);
    if (offset < 0) throw ApiError::invalidParameter(name, "must not be negative");
    return offset;
}

} // namespace server
