#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The values that fill the "%@" placeholders of a request path. This class fills the one
// placeholder of paths such as "news/%@/"; a class for other paths derives from it and answers
// its own values.
class QVBasePathComponents {
public:
    virtual ~QVBasePathComponents() = default;

    std::optional<std::string> uniqueID;

    // In placeholder order; a missing value is the empty text, which a path segment refuses.
    virtual std::vector<std::string> placeholderValues() const;

    // Fills path components with `uniqueID`, for a row's perform.
    static std::function<void(QVBasePathComponents&)> withUniqueID(std::string uniqueID);
};
