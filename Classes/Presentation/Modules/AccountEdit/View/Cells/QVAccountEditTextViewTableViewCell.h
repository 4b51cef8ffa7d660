/*
 * Declares the text view row, which shares ownership of its text view and acts as that view's
 * delegate, while its own delegate is held weakly. Have a shared pointer own the row and call
 * setDelegate before relying on change reports or on the character limit.
 */
#pragma once

#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVAccountEditBaseTableViewCell.h"
#include "Platform/UI/TextViewDelegate.h"

#include <cstddef>
#include <memory>
#include <string>

class QVAccountEditTextViewTableViewCellDelegate;
class QVTextView;

// A titled row with a bordered text view of fixed height that scrolls inside.
class QVAccountEditTextViewTableViewCell final : public QVAccountEditBaseTableViewCell,
                                                 public platform::TextViewDelegate {
public:
    // Fixed, so a long text does not change the row's height.
    static constexpr double kTextViewHeight = 138;

    explicit QVAccountEditTextViewTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    const std::shared_ptr<QVTextView>& textView() const { return textView_; }
    // Null when no delegate was set or it has been destroyed.
    std::shared_ptr<QVAccountEditTextViewTableViewCellDelegate> delegate() const {
        return delegate_.lock();
    }
    void setDelegate(std::weak_ptr<QVAccountEditTextViewTableViewCellDelegate> delegate);
    // The most characters the text takes; 0 bounds it not.
    void setMaximumCharacters(size_t maximum) { maximumCharacters_ = maximum; }

    // Read from the text view's frame, so it is meaningful after layoutSubviews has run.
    double cellHeight() const override;
    void layoutSubviews() override;
    void textViewDidChange(const std::shared_ptr<platform::TextView>& textView) override;
    // Returning false rejects the edit and leaves the text as it was.
    bool textViewShouldChangeTextInRangeReplacementText(
        const std::shared_ptr<platform::TextView>& textView, platform::TextRange range,
        const std::string& text) override;

private:
    std::shared_ptr<QVTextView> textView_;
    std::weak_ptr<QVAccountEditTextViewTableViewCellDelegate> delegate_;
    // Looked up at the time of an edit, so a new limit applies from the next one and does not
    // shorten text already present.
    size_t maximumCharacters_ = 0;
};
