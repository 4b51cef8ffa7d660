/*
 * Sizes the gap above the section and fills it with a blank view.
 */
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/Cells/QVSearchLastSearchesBaseTableViewSectionItem.h"

#include "Platform/Device/Screen.h"
#include "Platform/UI/View.h"

double
QVSearchLastSearchesBaseTableViewSectionItem::heightForHeaderInTableView(platform::TableView&) {
    // Follows the main screen, not the table: a screen 800 points high gives 800 * 0.0625 = 50
    // points.
    return platform::Screen::mainScreen()->bounds().size.height * 0.0625;
}

std::shared_ptr<platform::View>
QVSearchLastSearchesBaseTableViewSectionItem::viewForHeaderInTableView(platform::TableView&) {
    return std::make_shared<platform::View>();
}
