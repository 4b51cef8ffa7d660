/*
 * Builds a sheet entry from a title and a block, moving both in to avoid a second copy.
 */
#include "Classes/Presentation/Modules/Feed/CommonViews/QVActionSheetAction.h"

std::shared_ptr<QVActionSheetAction>
QVActionSheetAction::actionWithTitleAndActionBlock(std::string title, ActionBlock block) {
    auto action = std::make_shared<QVActionSheetAction>();
    action->title = std::move(title);
    action->actoinBlock = std::move(block);
    return action;
}
