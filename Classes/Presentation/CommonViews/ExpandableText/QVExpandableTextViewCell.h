#pragma once

#include "Classes/Presentation/CommonViews/ExpandableText/QVExpandableTextViewDelegate.h"
#include "Platform/UI/AttributedString.h"
#include "Platform/UI/EdgeInsets.h"
#include "Platform/UI/TableViewCell.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QVExpandableTextView;
class QVExpandableTextViewCellDelegate;

// A row hosting an expandable text with side insets; it turns server HTML into text through the
// platform's bounded converter (nothing fetched, no script) and measures its own height.
class QVExpandableTextViewCell final : public platform::TableViewCell,
                                       public QVExpandableTextViewDelegate {
public:
    explicit QVExpandableTextViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    // No text for HTML the converter refuses.
    static std::optional<platform::AttributedString>
    attributedStringWithHTMLString(const std::string& html);

    const std::shared_ptr<QVExpandableTextView>& textView();
    std::string text();
    void setText(std::string text);
    // The plain characters of the converted text; the markup is not kept.
    std::string htmlString();
    void setHtmlString(const std::string& html);
    uint64_t collapsedNumberOfLines();
    void setCollapsedNumberOfLines(uint64_t lines);
    bool isExpanded();
    void setExpanded(bool expanded);
    const platform::EdgeInsets& contentInsets() const { return contentInsets_; }
    void setContentInsets(const platform::EdgeInsets& insets);
    // The text's fitted height plus the top and bottom insets.
    double cellHeight();
    std::weak_ptr<QVExpandableTextViewCellDelegate> delegate;

    void layoutSubviews() override;
    void expandableTextViewDidToggle(QVExpandableTextView& textView) override;

private:
    platform::EdgeInsets contentInsets_{0, 16, 0, 16};
    std::shared_ptr<QVExpandableTextView> textView_;
};
