#pragma once

#include "Platform/Navigation/StoryboardModuleFactory.h"

// The photo picker's module: the scene "QVImagePickerViewController" of the storyboard "Main".
class QVImagePickerModuleFactory final : public platform::StoryboardModuleFactory {
public:
    using platform::StoryboardModuleFactory::StoryboardModuleFactory;
};
