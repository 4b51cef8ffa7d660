/*
 * Lets a header cell report a press of its arrow button, passing itself as the sender.
 */
#pragma once

#include <memory>

class QVPeopleArrowHeaderTableViewCell;

class QVPeopleArrowHeaderTableViewCellDelegate {
public:
    virtual ~QVPeopleArrowHeaderTableViewCellDelegate() = default;

    virtual void peopleArrowHeaderTableViewCellArrowButtonPressed(
        const std::shared_ptr<QVPeopleArrowHeaderTableViewCell>& cell) = 0;
};
