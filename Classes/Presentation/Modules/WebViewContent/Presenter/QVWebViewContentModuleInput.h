#pragma once

#include "Platform/Foundation/URL.h"
#include "Platform/Navigation/ModuleInput.h"

#include <string>

// The in-app web page: loads the URL and shows the title.
class QVWebViewContentModuleInput : public platform::ModuleInput {
public:
    virtual void configureModuleWithSourceURLTitle(const platform::URL& url,
                                                   const std::string& title) = 0;
};
