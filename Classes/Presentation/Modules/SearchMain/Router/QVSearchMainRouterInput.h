#pragma once

#include "Classes/Presentation/Modules/Base/QVBaseRouterInput.h"

#include <memory>
#include <string>

class QVSearchBlock;

class QVSearchMainRouterInput : public virtual QVBaseRouterInput {
public:
    virtual void close() = 0;
    virtual void closeToChat() = 0;
    // The show-all screen of the block; it hands the output on to the pages it opens.
    virtual void showAllSearchesForQuerySearchBlockModuleOutput(
        const std::string& query, const std::shared_ptr<QVSearchBlock>& searchBlock,
        const Output& moduleOutput) = 0;
};
