#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBasePlaceholderView.h"

#include <memory>
#include <string>

class QVFeedImageView;
namespace platform {
class Label;
}

// What stands for a firm page before its content shows: a logo frame, the name, the country and
// a loader below them.
class QVFirmContentPlaceholderView final : public QVFeedContentBasePlaceholderView {
public:
    QVFirmContentPlaceholderView();

    const std::shared_ptr<QVFeedImageView>& firmLogoImageView() const { return firmLogoImageView_; }
    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::Label>& infoLabel() const { return infoLabel_; }
    std::string title() const;
    void setTitle(const std::string& title);
    std::string additionalInfo() const;
    void setAdditionalInfo(const std::string& info);

    void layoutSubviews() override;

private:
    std::shared_ptr<QVFeedImageView> firmLogoImageView_;
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::Label> infoLabel_;
};
