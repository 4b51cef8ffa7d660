/*
 * Lets the presenter answer the view's ready event without depending on the controller class.
 */
#pragma once

class QVImagePickerViewInput {
public:
    virtual ~QVImagePickerViewInput() = default;

    virtual void setupInitialState() = 0;
};
