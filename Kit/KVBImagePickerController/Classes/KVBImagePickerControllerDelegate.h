#pragma once

#include "Kit/KVBImagePickerController/Classes/KVBImagePickerViewControllerDelegate.h"
#include "Platform/UI/NavigationControllerDelegate.h"

// The photo picker's delegate: its navigation and the chosen photo, which arrives with the
// picker's screen (not the navigation controller) as the first argument.
class KVBImagePickerControllerDelegate : public platform::NavigationControllerDelegate,
                                         public KVBImagePickerViewControllerDelegate {};
