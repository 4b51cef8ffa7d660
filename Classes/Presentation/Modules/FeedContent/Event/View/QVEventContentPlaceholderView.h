#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBasePlaceholderView.h"
#include "Platform/Foundation/QVDate.h"

#include <memory>
#include <optional>
#include <string>

class QVEventView;

// What stands for an event page before its content shows: the event card with the texts known so
// far and a loader below it.
class QVEventContentPlaceholderView final : public QVFeedContentBasePlaceholderView {
public:
    static constexpr double kCardHeight = 320;
    static constexpr double kCardTopInset = 80;
    static constexpr double kCardBottomInset = 24;
    static constexpr int64_t kTitleLines = 4;

    QVEventContentPlaceholderView();

    const std::shared_ptr<QVEventView>& eventView() const { return eventView_; }
    const std::optional<std::string>& title() const { return title_; }
    void setTitle(const std::optional<std::string>& title);
    const std::optional<QVDate>& date() const { return date_; }
    void setDate(const std::optional<QVDate>& date);
    const std::optional<std::string>& location() const { return location_; }
    void setLocation(const std::optional<std::string>& location);

    void layoutSubviews() override;

    // "Mar 5 2017, 06:30 PM" in English and GMT, whatever the device's settings.
    static std::string eventDateString(const QVDate& date);

private:
    void updateDateLocationString();

    std::optional<std::string> title_;
    std::optional<QVDate> date_;
    std::optional<std::string> location_;
    std::shared_ptr<QVEventView> eventView_;
};
