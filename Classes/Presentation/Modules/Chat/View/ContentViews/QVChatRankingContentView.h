/*
 * Interface of the chat card for a ranking. Title and year are read back from their labels, and
 * the picture's address from a separate member.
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

// A ranking card: name (two lines at most) and year, the picture at the right.
class QVChatRankingContentView final : public QVChatBaseContentView {
public:
    // Fixed: a title of one line leaves free space below the year instead of a lower card.
    static constexpr double kHeight = 80;

    explicit QVChatRankingContentView(const platform::Rect& frame = {});

    // Prefer setTitle for new text: it also requests the layout that fits the title and moves the
    // year.
    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::Label>& yearLabel() const { return yearLabel_; }
    const std::shared_ptr<QVFeedImageView>& imageView() const { return imageView_; }

    std::string title() const;
    void setTitle(const std::optional<std::string>& title);
    std::string year() const;
    // The year is plain text and is shown as given, with no check that it is a number.
    void setYear(const std::optional<std::string>& year);
    const std::optional<platform::URL>& imageURL() const { return imageURL_; }
    void setImageURL(const std::optional<platform::URL>& url);

    platform::Size sizeThatFits(platform::Size size) const override;
    void layoutSubviews() override;

private:
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::Label> yearLabel_;
    std::shared_ptr<QVFeedImageView> imageView_;
    std::optional<platform::URL> imageURL_;
};
