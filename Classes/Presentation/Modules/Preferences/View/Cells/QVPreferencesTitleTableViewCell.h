/*
 * Declares the cell that shows a section's title; its layout override fits and centres the line
 * inside equal side margins.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"

// A section's title, one bold line.
class QVPreferencesTitleTableViewCell final : public QVBaseTableViewCell {
public:
    // Taken off on the left and on the right, so the text gets 32 less than the content width.
    static constexpr double kInset = 16;

    explicit QVPreferencesTitleTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Subtitle,
        std::string reuseIdentifier = {});

    void layoutSubviews() override;
};
