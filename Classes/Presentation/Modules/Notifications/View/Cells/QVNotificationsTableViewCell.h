#pragma once

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"
#include "Platform/Foundation/URL.h"
#include "Platform/UI/AttributedString.h"

#include <memory>
#include <optional>
#include <string>

class QVFeedImageView;
class QVNotificationsTableViewCellDelegate;
namespace platform {
class Button;
class Control;
class GestureRecognizer;
class Touch;
class Label;
} // namespace platform

// A notification row: the trigger's round photo at the left, the text with its profile link, the
// relative date under it. Main thread only.
class QVNotificationsTableViewCell final : public QVBaseTableViewCell {
public:
    static constexpr platform::EdgeInsets textInsets() { return {10, 72, 32, 16}; }

    explicit QVNotificationsTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    std::shared_ptr<platform::Button> profileButton;
    // The photo the button shows.
    std::shared_ptr<QVFeedImageView> photoView;
    std::shared_ptr<platform::Label> label;
    std::shared_ptr<platform::Label> dateLabel;
    std::weak_ptr<QVNotificationsTableViewCellDelegate> delegate;

    // The text's lines at the table's width less the insets, plus the insets.
    static double expectedHeightForNotificationWithWidth(const platform::AttributedString& text,
                                                         double width);
    // Whether the text takes less than one line's width.
    static bool willFitOnSingleLineWithWidth(const platform::AttributedString& text, double width);

    void setImageURL(const std::optional<platform::URL>& url);
    void setNotification(const platform::AttributedString& notification);
    void setDateString(const std::string& dateString);
    void layoutSubviews() override;
    // The text takes only touches on its links; any other touch selects the row.
    bool gestureRecognizerShouldReceiveTouch(
        const std::shared_ptr<platform::GestureRecognizer>& gestureRecognizer,
        const std::shared_ptr<platform::Touch>& touch) override;

private:
    void profileButtonPressed(const std::shared_ptr<platform::Control>& sender);
    void labelTapped(const std::shared_ptr<platform::GestureRecognizer>& recognizer);
    void installTargets();

    bool targetsInstalled_ = false;
    std::weak_ptr<platform::GestureRecognizer> linkTap_;
};
