/*
 * Callback interface of the photo row, which passes itself along so that one receiver can tell
 * rows apart.
 */
#pragma once

class QVAccountEditPhotoTableViewCell;

class QVAccountEditPhotoTableViewCellDelegate {
public:
    virtual ~QVAccountEditPhotoTableViewCellDelegate() = default;

    virtual void
    accountEditPhotoTableViewCellDidSelectImage(QVAccountEditPhotoTableViewCell& cell) = 0;
};
