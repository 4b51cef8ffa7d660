#pragma once

#include "Platform/Foundation/URL.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace platform {

// A text (plain or HTML) or a link handed to the share sheet.
using ActivityItem = std::variant<std::string, URL>;

// One item source of the share sheet. The placeholder tells the sheet what kind of data to expect
// before the member picks an activity; the item is asked for once the member has picked one, and
// nothing means the provider adds nothing to that activity.
class ActivityItemProvider {
public:
    explicit ActivityItemProvider(std::optional<ActivityItem> placeholderItem)
        : placeholderItem_(std::move(placeholderItem)) {}
    virtual ~ActivityItemProvider() = default;

    const std::optional<ActivityItem>& placeholderItem() const { return placeholderItem_; }
    virtual std::optional<ActivityItem>
    itemForActivityType(std::string_view activityType) const = 0;
    // The subject line of the activity (a mail's subject); none by default.
    virtual std::optional<std::string> subjectForActivityType(std::string_view) const {
        return std::nullopt;
    }

private:
    std::optional<ActivityItem> placeholderItem_;
};

} // namespace platform
