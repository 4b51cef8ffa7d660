#pragma once

class QVProfileContentUserInfoTableViewCell;

// Hears the firm link of the profile page's member row.
class QVProfileContentUserInfoTableViewCellDelegate {
public:
    virtual ~QVProfileContentUserInfoTableViewCellDelegate() = default;

    virtual void profileContentUserInfoTableViewCellDidRequestFirm(
        QVProfileContentUserInfoTableViewCell& cell) = 0;
};
