#pragma once

#include "Classes/Presentation/CommonCellItems/Search/QVSearchOtherTableViewCellItem.h"

// The plain result row, reused only among rows of its own kind.
class QVSearchJobTableViewCellItem final : public QVSearchOtherTableViewCellItem {
public:
    std::string cellReuseIdentifier() const override { return "QVSearchJobTableViewCellItem"; }
};
