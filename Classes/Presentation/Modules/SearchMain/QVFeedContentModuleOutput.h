#pragma once

#include "Classes/Presentation/Modules/SearchMain/QVSearchMainModuleOutput.h"

// What a content page's chat button reports to when the page was opened to pick content for a
// chat.
class QVFeedContentModuleOutput : public QVSearchMainModuleOutput {};
