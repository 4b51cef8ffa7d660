#pragma once

#include "Platform/UI/TableViewCell.h"

#include <memory>
#include <string>

namespace platform {
class Label;
}

// The ranking's name, centred on at most two lines, and its year below it.
class QVRankingHeaderTableViewCell final : public platform::TableViewCell {
public:
    explicit QVRankingHeaderTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::Label>& yearLabel() const { return yearLabel_; }
    std::string title() const;
    void setTitle(const std::string& title);
    unsigned year() const { return year_; }
    // No year (0) shows nothing.
    void setYear(unsigned year);

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::Label> yearLabel_;
    unsigned year_ = 0;
};
