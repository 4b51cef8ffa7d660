#pragma once

#include <string>

// The content pager's side of a page.
class QVFeedContentPageOutput {
public:
    virtual ~QVFeedContentPageOutput() = default;

    virtual void updateNavigationTitle(const std::string& title) = 0;
};
