#pragma once

#include "Platform/UI/TableViewCell.h"

// The cell of a spacer row: a plain cell.
class QVFeedSpacerTableViewCell final : public platform::TableViewCell {
public:
    using platform::TableViewCell::TableViewCell;
};
