#pragma once

#include "Platform/UI/TextFieldDelegate.h"

class QVTextFieldCollection;

// Told when editing of a field block begins and ends, and every callback of its rows.
class QVTextFieldCollectionDelegate : public platform::TextFieldDelegate {
public:
    virtual void
    textFieldCollectionDidBeginEditing([[maybe_unused]] QVTextFieldCollection& collection) {}
    virtual void
    textFieldCollectionDidEndEditing([[maybe_unused]] QVTextFieldCollection& collection) {}
};
