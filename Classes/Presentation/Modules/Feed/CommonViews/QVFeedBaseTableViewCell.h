#pragma once

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"

// The base of the feed-like rows: one grey look while the row is highlighted or selected, white
// otherwise. Highlight paints the content view, selection the cell itself, so either state keeps
// the grey when the other one ends.
class QVFeedBaseTableViewCell : public QVBaseTableViewCell {
public:
    using QVBaseTableViewCell::QVBaseTableViewCell;

    void setHighlightedAnimated(bool highlighted, bool animated) override;
    void setSelectedAnimated(bool selected, bool animated) override;
};
