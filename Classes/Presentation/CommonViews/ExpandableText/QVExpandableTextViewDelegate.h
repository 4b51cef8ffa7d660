#pragma once

class QVExpandableTextView;

// Told when the member asked for the whole text.
class QVExpandableTextViewDelegate {
public:
    virtual ~QVExpandableTextViewDelegate() = default;

    virtual void expandableTextViewDidToggle(QVExpandableTextView& textView) = 0;
};
