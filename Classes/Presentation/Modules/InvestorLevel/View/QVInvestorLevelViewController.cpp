/*
 * Builds the page, lays it out and passes its events to the presenter through output. Loading
 * creates the views and then reports that the page is ready, which brings the section items back
 * through displaySectionItems. Each appearance lets the presenter choose the navigation setup and
 * then clears the selection. Showing and deselecting rows is left to dataDisplayManager, while
 * enabling and disabling acts on the table directly.
 */
#include "Classes/Presentation/Modules/InvestorLevel/View/QVInvestorLevelViewController.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginNavigationController.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVSignUpPageHeader.h"
#include "Classes/Presentation/Modules/InvestorLevel/View/QVInvestorLevelDataDisplayManager.h"
#include "Classes/Presentation/Modules/InvestorLevel/View/QVInvestorLevelViewOutput.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/TableView.h"

void QVInvestorLevelViewController::viewDidLoad() {
    QVBaseViewController::viewDidLoad();
    // Must come before the title view is set and the ready event is sent: the first uses
    // logoImageView_, and the second leads to displaySectionItems, which passes on tableView_.
    buildViews();
    setAutomaticallyAdjustsScrollViewInsets(false);
    navigationItem()->setTitleView(logoImageView_);
    navigationItem()->setHidesBackButton(true);
    if (output) output->didTriggerViewReadyEvent();
}

void QVInvestorLevelViewController::buildViews() {
    auto root = view();
    root->setBackgroundColor(ApplicationColors::qv_grayBackgroundColor());
    logoImageView_ = QVSignUpPageHeader::makeLogoImageView();

    titleLabel_ = QVSignUpPageHeader::makeTitleLabel(kTallTitle);
    root->addSubview(titleLabel_);

    tableView_ = std::make_shared<platform::TableView>();
    tableView_->setBackgroundColor(platform::Color::clearColor());
    tableView_->setBounces(false);
    tableView_->setSeparatorStyle(platform::TableViewSeparatorStyle::None);
    tableView_->setTableFooterView(std::make_shared<platform::View>());
    root->addSubview(tableView_);
}

void QVInvestorLevelViewController::viewWillAppear(bool animated) {
    QVBaseViewController::viewWillAppear(animated);
    if (output) output->didTriggerViewAppearEvent();
    // Clears the row left selected when the member returns from a later step.
    deselectAllItems();
}

void QVInvestorLevelViewController::viewDidLayoutSubviews() {
    QVBaseViewController::viewDidLayoutSubviews();
    auto bounds = view()->bounds();
    // Narrow, tall bounds get the two-line title: 375 by 667 gives about 0.56, while 768 by 1024
    // gives 0.75 and one line. The height check avoids dividing by zero.
    bool tall = bounds.size.height > 0 && bounds.size.width / bounds.size.height < 0.6;
    titleLabel_->setText(QVLocalizedString(tall ? kTallTitle : kWideTitle));
    titleLabel_->setFont(
        platform::Font::systemFontOfSize(tall ? 24 : 16, platform::FontWeight::Light));
    double width = bounds.size.width - 32;
    // Measured after the text and font are set, since both change the height.
    double titleHeight = titleLabel_->sizeThatFits({width, 0}).height;
    titleLabel_->setFrame({16, 72, width, titleHeight});
    // With a title 58 high the table starts at 72 + 58 + 10 = 140, and in bounds 667 high it gets
    // the remaining 527.
    double tableTop = 72 + titleHeight + 10;
    tableView_->setFrame({0, tableTop, bounds.size.width, bounds.size.height - tableTop});
}

void QVInvestorLevelViewController::setupWizardNavigation() {
    // Removes any cancel button; this happens even when the page is not inside a
    // QVLoginNavigationController, where the rest is skipped.
    navigationItem()->setLeftBarButtonItem(nullptr);
    auto container = std::dynamic_pointer_cast<QVLoginNavigationController>(navigationController());
    if (!container) return;
    container->setShouldShowNavigationToolbarShadow(false);
    container->setExpectedControllersCount(5);
    // The index counts from zero, so this is the first of the five expected controllers.
    container->setCurrentControllerIndex(0);
    container->setShouldShowNavigationToolbar(true);
    container->setShouldShowNavigationButtons(false);
}

void QVInvestorLevelViewController::setupAccountEditNavigation() {
    if (auto container =
            std::dynamic_pointer_cast<QVLoginNavigationController>(navigationController())) {
        container->setShouldShowNavigationToolbar(false);
    }
    auto image = platform::Image::imageNamed("iconTopCancel");
    // Template rendering draws the icon in the tint colour instead of its own colours.
    if (image) image = image->imageWithRenderingMode(platform::ImageRenderingMode::AlwaysTemplate);
    auto self = std::static_pointer_cast<QVInvestorLevelViewController>(sharedController());
    navigationItem()->setLeftBarButtonItem(platform::BarButtonItem::createWithImage(
        image, platform::BarButtonItemStyle::Plain, self,
        platform::BarButtonItem::actionOf(self, &QVInvestorLevelViewController::cancelPressed)));
}

void QVInvestorLevelViewController::deselectAllItems() {
    if (dataDisplayManager) dataDisplayManager->deselectAllItems();
}

void QVInvestorLevelViewController::displaySectionItems(
    std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>> sections) {
    if (dataDisplayManager)
        dataDisplayManager->displaySectionItemsInTableView(std::move(sections), tableView_);
}

void QVInvestorLevelViewController::setUserInteractionEnabled(bool enabled) {
    // Only the table is affected, so the cancel button keeps working while a choice is being
    // handled.
    tableView_->setUserInteractionEnabled(enabled);
}

void QVInvestorLevelViewController::cancelPressed(const std::shared_ptr<platform::BarButtonItem>&) {
    if (output) output->didTriggerCancelEvent();
}
