/*
 * Callback interface of the text view row, handing over the row itself and its whole text after a
 * change.
 */
#pragma once

#include <string>

class QVAccountEditTextViewTableViewCell;

class QVAccountEditTextViewTableViewCellDelegate {
public:
    virtual ~QVAccountEditTextViewTableViewCellDelegate() = default;

    virtual void
    accountEditTextViewTableViewCellDidChangeValueTo(QVAccountEditTextViewTableViewCell& cell,
                                                     const std::string& value) = 0;
};
