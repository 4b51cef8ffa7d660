/*
 * Gives the picker's interactor an abstract type to be held and destroyed through.
 */
#pragma once

class QVImagePickerInteractorInput {
public:
    virtual ~QVImagePickerInteractorInput() = default;
};
