/*
 * Declares the firm page's controller, which joins the shared feed content table screen with the
 * view interface its presenter calls. View lifecycle overrides run the base version first and then
 * add the page's own steps. Row and section requests go on to dataDisplayManager, while loader and
 * placeholder requests go to the overlay.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPageViewController.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentTableViewController.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/View/QVFirmContentViewInput.h"

#include <memory>

class QVFirmContentDataDisplayManager;
class QVFirmContentPlaceholderView;
class QVFirmContentViewOutput;

// The firm page: a table under a low header, covered by the loading overlay until the firm's
// sections are shown. Main thread only.
class QVFirmContentViewController final
    : public QVFeedContentPageViewController<QVFeedContentTableViewController>,
      public virtual QVFirmContentViewInput {
public:
    // Handed to the base class in loadView, after the base has built its view.
    static constexpr double kHeaderViewHeight = 64;

    // May be null: requests to change rows or sections are then ignored, and sectionItems()
    // returns an empty list.
    std::shared_ptr<QVFirmContentDataDisplayManager> dataDisplayManager;

    // Creates the overlay on first use, so the result is never null.
    const std::shared_ptr<QVFirmContentPlaceholderView>& loadingOverlayView();

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;
    void viewWillAppearInitially() override;
    std::string screenName() override { return "Firm"; }
    void prepareForReuse() override;
    std::shared_ptr<platform::View> placeholderView() override;
    // Keeps the navigation bar fully opaque; viewDidLoad turns off the automatic alpha change to
    // match.
    std::optional<double> preferredNavigationBarAlpha() const override { return 1.0; }

    // Page.
    std::shared_ptr<platform::View> navigationTitleView() override { return nullptr; }
    std::optional<std::string> navigationTitle() override;
    // Both loader calls only switch the loader inside the overlay; they neither show nor hide the
    // overlay itself.
    void showContentPageLoader() override;
    void hideContentPageLoader() override;

    // View input.
    void setupInitialState() override {}
    void setPlaceholderTitle(const std::string& title) override;
    void setPlaceholderInfo(const std::string& info) override;
    SectionItems sectionItems() const override;
    // Needs a loaded view and a data display manager, and also ends the overlay's cover.
    void displaySectionItems(const SectionItems& sectionItems) override;
    void reloadCellItem(const CellItem& cellItem) override;
    void hideActionsForCellItem(const CellItem& cellItem) override;
    void removeCellItemFromSectionItem(
        const CellItem& cellItem,
        const std::shared_ptr<KVBTableViewSectionItemProtocol>& section) override;
    void
    removeSectionItem(const std::shared_ptr<KVBTableViewSectionItemProtocol>& section) override;
    void updateTableViewInstantly() override;
    void showShareDialogWithProviders(std::vector<std::any> providers) override;
    void showMoreActions(const std::vector<std::shared_ptr<QVActionSheetAction>>& actions) override;
    // The qualified name selects the table controller's version; without it the method would call
    // itself without end. The same goes for finishLoading.
    void startLoading() override { QVFeedContentTableViewController::startLoading(); }
    void finishLoading() override { QVFeedContentTableViewController::finishLoading(); }

private:
    std::shared_ptr<QVFirmContentViewOutput> firmOutput() const;

    // Two separate placeholders, each made on first request: this one is returned by
    // placeholderView(), the other covers the page.
    std::shared_ptr<QVFirmContentPlaceholderView> placeholderView_;
    std::shared_ptr<QVFirmContentPlaceholderView> loadingOverlayView_;
};
