/*
 * Builds an action sheet without title or message from a list of entries and shows it. An empty
 * list still gives a sheet with "Cancel". Entries must not be null, as their titles are read here.
 */
#include "Classes/Presentation/Modules/Feed/CommonViews/QVActionSheet.h"

#include "Classes/Presentation/Categories/UIAlertController+Window.h"
#include "Classes/Presentation/Modules/Feed/CommonViews/QVActionSheetAction.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"

void QVActionSheet::showWithActions(
    const std::vector<std::shared_ptr<QVActionSheetAction>>& actions) {
    auto sheet = platform::AlertController::alertControllerWithTitle(
        std::nullopt, std::nullopt, platform::AlertControllerStyle::ActionSheet);
    for (const auto& entry : actions) {
        // The handler holds the entry itself, so its block is still there when the button is
        // tapped after this function returns.
        sheet->addAction(platform::AlertAction::actionWithTitle(
            entry->title, platform::AlertActionStyle::Default, [entry](const auto&) {
                // Calling an empty std::function would throw, hence the check.
                if (entry->actoinBlock) entry->actoinBlock();
            }));
    }
    sheet->addAction(platform::AlertAction::actionWithTitle(QVLocalizedString("Cancel"),
                                                            platform::AlertActionStyle::Cancel));
    AlertWindow::show(sheet);
}
