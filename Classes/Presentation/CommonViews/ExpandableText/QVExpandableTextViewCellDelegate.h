#pragma once

class QVExpandableTextViewCell;

// Told when the member expanded the cell's text.
class QVExpandableTextViewCellDelegate {
public:
    virtual ~QVExpandableTextViewCellDelegate() = default;

    virtual void expandableTextViewCellDidToggle(QVExpandableTextViewCell& cell) = 0;
};
