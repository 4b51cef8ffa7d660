#pragma once

#include "Classes/Presentation/Modules/SearchMain/QVSearchMainModuleOutput.h"

// What a content page reports to the screen that opened the pager for it.
class QVFeedContentModuleOutput : public QVSearchMainModuleOutput {};
