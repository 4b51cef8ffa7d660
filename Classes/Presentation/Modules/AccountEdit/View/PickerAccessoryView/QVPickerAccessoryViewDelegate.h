#pragma once

class QVPickerAccessoryView;

// Told when the DONE button of a picker's bar is tapped.
class QVPickerAccessoryViewDelegate {
public:
    virtual ~QVPickerAccessoryViewDelegate() = default;

    virtual void pickerAccessoryViewDidRequestAction(QVPickerAccessoryView& accessoryView) = 0;
};
