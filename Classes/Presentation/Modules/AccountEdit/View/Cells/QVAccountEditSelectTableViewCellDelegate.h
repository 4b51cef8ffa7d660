/*
 * Callback interface of the select row, which passes itself along so that one receiver can serve
 * several rows.
 */
#pragma once

class QVAccountEditSelectTableViewCell;

class QVAccountEditSelectTableViewCellDelegate {
public:
    virtual ~QVAccountEditSelectTableViewCellDelegate() = default;

    virtual void
    accountEditSelectTableViewCellDidTriggerSelect(QVAccountEditSelectTableViewCell& cell) = 0;
};
