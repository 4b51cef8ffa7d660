/*
 * Declares a form row that shares ownership of its photo view but holds its delegate weakly. The
 * owner hands over the delegate with setDelegate and must keep it alive elsewhere, since the row
 * will not.
 */
#pragma once

#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVAccountEditBaseTableViewCell.h"

#include <memory>

class QVAccountEditPhotoTableViewCellDelegate;
class QVEditAccountImageView;

namespace platform {
class GestureRecognizer;
}

// The profile photo row: an 80-point round photo in the middle, tapped to change it.
class QVAccountEditPhotoTableViewCell final : public QVAccountEditBaseTableViewCell {
public:
    static constexpr double kPhotoSize = 80;

    explicit QVAccountEditPhotoTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    const std::shared_ptr<QVEditAccountImageView>& photoImageView() const {
        return photoImageView_;
    }
    // Turns the weak reference into a usable pointer. The result is null when no delegate was set
    // or it has been destroyed, so test it before use.
    std::shared_ptr<QVAccountEditPhotoTableViewCellDelegate> delegate() const {
        return delegate_.lock();
    }
    void setDelegate(std::weak_ptr<QVAccountEditPhotoTableViewCellDelegate> delegate);

    void layoutSubviews() override;
    void photoImageViewTapped(const std::shared_ptr<platform::GestureRecognizer>& recognizer);

private:
    std::shared_ptr<QVEditAccountImageView> photoImageView_;
    // Weak so that a delegate which owns the row, directly or through a list, forms no ownership
    // cycle with it.
    std::weak_ptr<QVAccountEditPhotoTableViewCellDelegate> delegate_;
    bool connected_ = false;
};
