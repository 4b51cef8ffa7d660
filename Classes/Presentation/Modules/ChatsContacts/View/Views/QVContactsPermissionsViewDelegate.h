#pragma once

class QVContactsPermissionsView;

// Hears the address-book panel's action button.
class QVContactsPermissionsViewDelegate {
public:
    virtual ~QVContactsPermissionsViewDelegate() = default;
    virtual void contactsPermissionsViewButtonPressed(QVContactsPermissionsView& view) = 0;
};
