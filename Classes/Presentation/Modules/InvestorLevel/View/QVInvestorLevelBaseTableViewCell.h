#pragma once

#include "Platform/UI/TableViewCell.h"

#include <memory>
#include <string>

class KVBLoaderView;

// A level's card: its title in semibold followed by its summary, an arrow that turns into a
// spinning loader while the row is selected or pressed. Main thread only.
class QVInvestorLevelBaseTableViewCell final : public platform::TableViewCell {
public:
    QVInvestorLevelBaseTableViewCell(platform::TableViewCellStyle style,
                                     std::string reuseIdentifier);

    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    const std::string& summary() const { return summary_; }
    void setSummary(std::string summary);
    const std::shared_ptr<KVBLoaderView>& loaderView() const { return loaderView_; }

    void setSelectedAnimated(bool selected, bool animated) override;
    void setHighlightedAnimated(bool highlighted, bool animated) override;
    void layoutSubviews() override;

private:
    void updateText();
    void updateSelectionLook();

    std::string title_;
    std::string summary_;
    std::shared_ptr<KVBLoaderView> loaderView_;
};
