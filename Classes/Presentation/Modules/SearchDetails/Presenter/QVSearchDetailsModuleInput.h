/*
 * Gives the screen its query and result block; this must happen before the view is ready, because
 * the presenter reads both then.
 */
#pragma once

#include "Platform/Navigation/ModuleInput.h"

#include <memory>
#include <string>

class QVSearchBlock;

class QVSearchDetailsModuleInput : public platform::ModuleInput {
public:
    virtual void
    configureModuleWithQuerySearchBlock(const std::string& query,
                                        const std::shared_ptr<QVSearchBlock>& searchBlock) = 0;
};
