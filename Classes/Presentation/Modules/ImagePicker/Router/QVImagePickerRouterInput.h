/*
 * Lets the presenter close the picker without knowing how screens are dismissed.
 */
#pragma once

class QVImagePickerRouterInput {
public:
    virtual ~QVImagePickerRouterInput() = default;

    virtual void closeModule() = 0;
};
