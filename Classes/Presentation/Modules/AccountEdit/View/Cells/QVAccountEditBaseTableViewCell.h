#pragma once

#include "Platform/UI/TableViewCell.h"

#include <memory>
#include <string>

namespace platform {
class Label;
}

// A profile editor row: a small grey title at the top; subclasses put their input under it.
class QVAccountEditBaseTableViewCell : public platform::TableViewCell {
public:
    static constexpr double kSideInset = 16;
    static constexpr double kTopInset = 12;
    static constexpr double kTitleGap = 8;
    static constexpr double kBottomInset = 12;

    explicit QVAccountEditBaseTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    virtual double cellHeight() const;

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::Label> titleLabel_;
};
