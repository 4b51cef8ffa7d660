/*
 * Interface of the chat card for an event, with three text labels and a picture that are filled
 * through setters taking optional values. The view shares ownership of its subviews and hands them
 * out to callers, and it stores the picture's address beside the image view so that it can be read
 * back.
 */
#pragma once

#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatBaseContentView.h"
#include "Platform/Foundation/URL.h"

#include <optional>
#include <string>

namespace platform {
class Label;
}
class QVFeedImageView;

// An event card: name (two lines at most), date and place, the picture at the right.
class QVChatEventContentView final : public QVChatBaseContentView {
public:
    // Public and constexpr, so a row height can be computed without building a view.
    static constexpr double kHeight = 80;

    explicit QVChatEventContentView(const platform::Rect& frame = {});

    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::Label>& dateLabel() const { return dateLabel_; }
    const std::shared_ptr<platform::Label>& locationLabel() const { return locationLabel_; }
    const std::shared_ptr<QVFeedImageView>& imageView() const { return imageView_; }

    // The text getters return a plain string and so can't report a missing value, though the
    // setters accept one.
    std::string title() const;
    void setTitle(const std::optional<std::string>& title);
    std::string date() const;
    void setDate(const std::optional<std::string>& date);
    std::string location() const;
    void setLocation(const std::optional<std::string>& location);
    const std::optional<platform::URL>& imageURL() const { return imageURL_; }
    void setImageURL(const std::optional<platform::URL>& url);

    platform::Size sizeThatFits(platform::Size size) const override;
    void layoutSubviews() override;

private:
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::Label> dateLabel_;
    std::shared_ptr<platform::Label> locationLabel_;
    std::shared_ptr<QVFeedImageView> imageView_;
    // imageURL() hands out a reference to this member, so copy the value to keep it across a
    // change.
    std::optional<platform::URL> imageURL_;
};
