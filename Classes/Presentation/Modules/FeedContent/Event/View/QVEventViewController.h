/*
 * Declares the table page that shows one event and is driven through the QVEventViewInput setters.
 * The page is filled in two stages: placeholder setters, which take a raw date, and event setters,
 * which take ready text. The base classes bring the paging and the table, and the loading calls
 * are passed straight on to the table base.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPageViewController.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentTableViewController.h"
#include "Classes/Presentation/Modules/FeedContent/Event/View/QVEventViewInput.h"

#include <memory>
#include <optional>
#include <string>

class QVEventContentPlaceholderView;
class QVEventDataDisplayManager;
class QVEventView;
class QVEventViewOutput;

// The event page: the event card in a 320-point header over the action row and the description,
// and a loading overlay with the card until the rows show. Main thread only.
class QVEventViewController final
    : public QVFeedContentPageViewController<QVFeedContentTableViewController>,
      public virtual QVEventViewInput {
public:
    // With both insets taken off, 320 - 80 - 24 leaves 216 points of the header's height.
    static constexpr double kHeaderHeight = 320;
    static constexpr double kCardTopInset = 80;
    static constexpr double kCardBottomInset = 24;

    // Only declared in this header, so code that calls into it must include its own header.
    std::shared_ptr<QVEventDataDisplayManager> dataDisplayManager;

    // Refers to the controller's own pointer, which is null until the card is assigned; copy it to
    // keep the card longer than the controller.
    const std::shared_ptr<QVEventView>& eventView() const { return eventView_; }
    const std::shared_ptr<QVEventContentPlaceholderView>& loadingOverlayView();
    const std::optional<std::string>& dateString() const { return dateString_; }
    const std::optional<std::string>& location() const { return location_; }

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillAppearInitially() override;
    void viewDidLayoutSubviews() override;
    double navigationBarVisibilityOffset() const override;
    std::string screenName() override { return "Event"; }
    void prepareForReuse() override;
    std::shared_ptr<platform::View> placeholderView() override;

    // Page.
    std::shared_ptr<platform::View> navigationTitleView() override { return nullptr; }
    // navigationTitleView() gives null, so this text is what the page itself can offer as a title.
    std::optional<std::string> navigationTitle() override;
    void showContentPageLoader() override;
    void hideContentPageLoader() override;

    // View input.
    void startLoading() override { QVFeedContentTableViewController::startLoading(); }
    // The qualified name matters in both loading calls: a plain finishLoading() here would call
    // this override again without end.
    void finishLoading() override { QVFeedContentTableViewController::finishLoading(); }
    void setupInitialState() override;
    void setPlaceholderTitle(const std::optional<std::string>& title) override;
    void setPlaceholderDate(const std::optional<QVDate>& date) override;
    void setPlaceholderLocation(const std::optional<std::string>& location) override;
    void setEventTitle(const std::optional<std::string>& title) override;
    void setImageURL(const platform::OptionalURL& url) override;
    void setEventDateString(const std::optional<std::string>& dateString) override;
    void setEventLocation(const std::optional<std::string>& location) override;
    void displaySectionItems(const SectionItems& sectionItems) override;
    void showSuccessAlertWithText(const std::string& text) override;
    void showErrorAlertWithText(const std::string& text) override;
    void enableButtonLoader(bool enabled) override;

private:
    std::shared_ptr<QVEventViewOutput> eventOutput() const;
    std::shared_ptr<QVEventContentPlaceholderView> eventPlaceholderView();
    void updateDateLocation();

    // The placeholder and the overlay have separate pointers, so text set on one instance does not
    // reach the other by itself.
    std::shared_ptr<QVEventContentPlaceholderView> placeholderView_;
    std::shared_ptr<QVEventContentPlaceholderView> loadingOverlayView_;
    std::shared_ptr<QVEventView> eventView_;
    // Date and place are separate optionals, so one can be known without the other; both start as
    // nullopt.
    std::optional<std::string> dateString_;
    std::optional<std::string> location_;
};
