#pragma once

#include <optional>
#include <string>

namespace platform {

// The system pasteboard: the text last copied, in this process only. A device shares it with
// every application and keeps it across launches.
class Pasteboard {
public:
    static Pasteboard& generalPasteboard();

    const std::optional<std::string>& string() const { return string_; }
    void setString(std::optional<std::string> text) { string_ = std::move(text); }

private:
    std::optional<std::string> string_;
};

} // namespace platform
