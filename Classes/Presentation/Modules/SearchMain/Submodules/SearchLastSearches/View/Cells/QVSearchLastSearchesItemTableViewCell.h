/*
 * Declares the term cell, which overrides both state setters so that its text colour follows
 * either change.
 */
#pragma once

#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/Cells/QVSearchLastSearchesBaseTableViewCell.h"

class QVSearchLastSearchesItemTableViewCell final : public QVSearchLastSearchesBaseTableViewCell {
public:
    explicit QVSearchLastSearchesItemTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    void setHighlightedAnimated(bool highlighted, bool animated) override;
    void setSelectedAnimated(bool selected, bool animated) override;

private:
    /* Works out the colour from the current state alone, so it can be called repeatedly. */
    void updateTextColor();
};
