#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"
#include "Classes/Presentation/Modules/SearchMain/View/QVSearchMainViewInput.h"
#include "Platform/UI/SearchBarDelegate.h"

#include <memory>

class QVSearchMainDataDisplayManager;
class QVSearchMainViewOutput;
namespace platform {
class Button;
class Control;
class Label;
class SearchBar;
class TableView;
class VisualEffectView;
} // namespace platform

// The search screen: a 64-point bar with the search field and Cancel over one table, on a light
// blur of what lies behind; a hint stands in for the table until there is something to list.
// Main thread only.
class QVSearchMainViewController final : public QVBaseViewController,
                                         public QVSearchMainViewInput,
                                         public platform::SearchBarDelegate {
public:
    static constexpr double kSearchContainerHeight = 64;

    std::shared_ptr<QVSearchMainViewOutput> output;
    std::shared_ptr<QVSearchMainDataDisplayManager> dataDisplayManager;
    std::shared_ptr<platform::VisualEffectView> blurView;
    std::shared_ptr<platform::View> overlayView;
    std::shared_ptr<platform::View> searchContainerView;
    std::shared_ptr<platform::SearchBar> searchBar;
    std::shared_ptr<platform::Button> cancelButton;
    std::shared_ptr<platform::TableView> tableView;
    std::shared_ptr<platform::Label> initialStatePlaceholderLabel;
    double bottomInset = 0;
    // The bar as the screen below left it, given back when search goes.
    bool navigationBarWasHidden = false;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void viewDidAppearInitially() override;
    void keyboardWillShowWithFrame(const platform::Rect& frame) override;
    void keyboardWillHide() override;
    std::string screenName() override { return "Search"; }
    void didTriggerRetryButton() override;
    void showPlaceholder() override;

    void setupInitialState() override {}
    void setupFinalState() override {}
    void showKeyboard() override;
    void hideKeyboard() override;
    void displaySectionItems(const SectionItems& sectionItems) override;
    void setSearchText(const std::string& text) override;
    void triggerPullToRefresh() override;
    void endPullToRefreshAnimation() override;
    void enablePullToRefresh(bool enabled) override;
    void showInitialStatePlaceholder() override;
    void hideInitialStatePlaceholder() override;
    void showCancelButton() override;

    void searchBarTextDidChange(const std::shared_ptr<platform::SearchBar>& searchBar,
                                const std::string& searchText) override;
    void
    searchBarSearchButtonClicked(const std::shared_ptr<platform::SearchBar>& searchBar) override;

    void closeButtonPressed(const std::shared_ptr<platform::Control>& sender);
};
