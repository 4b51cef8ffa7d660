#pragma once

#include "Classes/Presentation/CommonViews/TextInputs/QVTextFieldDelegate.h"

class QVTextFieldCollection;

// Told when editing of a field block begins and ends, and every callback of its rows.
class QVTextFieldCollectionDelegate : public QVTextFieldDelegate {
public:
    virtual void
    textFieldCollectionDidBeginEditing([[maybe_unused]] QVTextFieldCollection& collection) {}
    virtual void
    textFieldCollectionDidEndEditing([[maybe_unused]] QVTextFieldCollection& collection) {}
};
