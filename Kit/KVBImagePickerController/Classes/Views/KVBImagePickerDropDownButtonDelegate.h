#pragma once

class KVBImagePickerDropDownButton;

// Told after each tap on the drop-down title, once it has toggled.
class KVBImagePickerDropDownButtonDelegate {
public:
    virtual ~KVBImagePickerDropDownButtonDelegate() = default;

    virtual void dropDownButtonPressed([[maybe_unused]] KVBImagePickerDropDownButton& button) {}
};
