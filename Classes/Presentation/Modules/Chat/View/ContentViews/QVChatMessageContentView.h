#pragma once

#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatBaseContentView.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Font.h"

#include <memory>
#include <string>

namespace platform {
class TextView;
}

// The text of a text bubble: plain, selectable, never editable; web, mail and phone addresses
// become underlined links in the link colour, opened through the application's link opener. It
// measures texts for the bubble heights with the font it draws with. Main thread only.
class QVChatMessageContentView final : public QVChatBaseContentView {
public:
    explicit QVChatMessageContentView(const platform::Rect& frame = {});

    static platform::Font textFont();
    static platform::Size sizeWithTextContrainedToWidth(const std::string& text, double width);

    const std::shared_ptr<platform::TextView>& textView() const { return textView_; }
    std::string text() const;
    // Passes the text view through an empty text first.
    void setText(const std::string& text);
    platform::Color textColor() const;
    void setTextColor(const platform::Color& color);
    const platform::Color& linkColor() const { return linkColor_; }
    void setLinkColor(const platform::Color& color);

    // A bubble never turns grey under a finger.
    void setHighlighted(bool) override {}
    platform::Size sizeThatFits(platform::Size size) const override;
    void layoutSubviews() override;

private:
    std::shared_ptr<platform::TextView> textView_;
    platform::Color linkColor_ = platform::Color::whiteColor();
};
