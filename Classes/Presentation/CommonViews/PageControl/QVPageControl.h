#pragma once

#include "Platform/UI/PageControl.h"

// The page dots in the application's tint: translucent for the other pages, solid for the one
// shown.
class QVPageControl final : public platform::PageControl {
public:
    explicit QVPageControl(const platform::Rect& frame = {});
};
