#pragma once

#include "Platform/UI/Color.h"

// The application's colours. Each call builds a new colour.
namespace ApplicationColors {

platform::Color qv_offlineStatusGrayColor();
platform::Color qv_imagePlaceholderColor();
// The application's tint.
platform::Color qv_darkSkyBlueColor();
platform::Color qv_darkSkyBlueColor_o();
platform::Color qv_babyBlueColor();
platform::Color qv_orangeColor();
platform::Color qv_grayBorderColor();
platform::Color qv_aquaMarineColor();
platform::Color qv_purpleColor();
platform::Color qv_darkGrayBorderColor();
platform::Color qv_appleGreenColor();
platform::Color qv_warmGrayColor();
platform::Color qv_grayBackgroundColor();
// Grey 250, not pure white: the same colour as qv_grayBackgroundColor.
platform::Color qv_whiteColor();
platform::Color qv_whiteTwoColor();
platform::Color qv_black9Color();
platform::Color qv_grayishBrownColor();
platform::Color qv_greyishColor();
platform::Color qv_warmGrayTagColor();
platform::Color qv_closedSyndicateColor();
platform::Color qv_scarletColor();
platform::Color qv_grayNotificationBorderColor();
platform::Color qv_duckEggBlueColor();
platform::Color qv_nitishRedColor();
// The same colour as qv_orangeColor.
platform::Color qv_squashColor();
platform::Color qv_snackBarGrayColor();

} // namespace ApplicationColors
