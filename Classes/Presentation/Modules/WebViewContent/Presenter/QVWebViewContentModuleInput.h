#pragma once

#include "Platform/Foundation/URL.h"
#include "Platform/Navigation/ModuleInput.h"

#include <string>

// The in-app web page: loads the URL and shows the title (the URL's host when none is given).
class QVWebViewContentModuleInput : public virtual platform::ModuleInput {
public:
    virtual void configureModuleWithSourceURL(const platform::URL& url) = 0;
    virtual void configureModuleWithSourceURLTitle(const platform::URL& url,
                                                   const std::string& title) = 0;
};
