/*
 * Callback interface through which a text field row reports edits, focus changes and the return
 * key, passing itself so that a receiver can tell rows apart.
 */
#pragma once

#include <string>

class QVAccountEditTextFieldTableViewCell;

// Told about a text field row's editing; only the change of value must be answered.
class QVAccountEditTextFieldTableViewCellDelegate {
public:
    virtual ~QVAccountEditTextFieldTableViewCellDelegate() = default;

    // Carries the whole text after the edit, not just the typed piece.
    virtual void
    accountEditTextFieldTableViewCellDidChangeValueTo(QVAccountEditTextFieldTableViewCell& cell,
                                                      const std::string& value) = 0;
    // Sent after the field was asked to give up focus. The value is not trimmed, so " Ann "
    // arrives with its spaces.
    virtual void accountEditTextFieldTableViewCellDidTriggerReturnKeyWithValue(
        [[maybe_unused]] QVAccountEditTextFieldTableViewCell& cell,
        [[maybe_unused]] const std::string& value) {}
    virtual void accountEditTextFieldTableViewCellDidBeginEditing(
        [[maybe_unused]] QVAccountEditTextFieldTableViewCell& cell) {}
    virtual void accountEditTextFieldTableViewCellDidEndEditing(
        [[maybe_unused]] QVAccountEditTextFieldTableViewCell& cell) {}
};
