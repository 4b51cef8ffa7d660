#pragma once

#include "Platform/UI/ActivityItemProvider.h"
#include "Platform/UI/ActivityType.h"
#include "Platform/UI/ViewController.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Button;
class Label;
class View;

// The share sheet: the item's text and link over the activities it offers (the system ones not
// excluded) and Cancel. Copy puts the text on the pasteboard; any other activity records what it
// was handed and closes the sheet, as if its app took the items. A device lists the apps and
// services that take the items and hands them over.
class ActivityViewController : public ViewController {
public:
    // What an activity was handed: the items as the providers answered for it, and the subject.
    struct PerformedActivity {
        std::string activityType;
        std::vector<ActivityItem> items;
        std::optional<std::string> subject;
    };
    // The chosen activity (none when the member cancelled) and whether it completed.
    using CompletionWithItemsHandler =
        std::function<void(std::optional<std::string> activityType, bool completed)>;
    // Finds the item provider an item holds; items that are providers of another type than the
    // platform's own are found through it.
    using ItemProviderOf = std::function<std::shared_ptr<ActivityItemProvider>(const std::any&)>;

    ActivityViewController(std::vector<std::any> activityItems,
                           std::vector<std::string> applicationActivities);

    // Every activity performed, oldest first.
    static const std::vector<PerformedActivity>& performedActivities();
    static void clearPerformedActivities();

    const std::vector<std::any>& activityItems() const { return activityItems_; }
    const std::vector<std::string>& applicationActivities() const { return applicationActivities_; }
    const std::vector<std::string>& excludedActivityTypes() const { return excludedActivityTypes_; }
    void setExcludedActivityTypes(std::vector<std::string> types) {
        excludedActivityTypes_ = std::move(types);
    }
    // True for a system activity the sheet offers: any not excluded.
    bool offersActivityType(const std::string& type) const;
    // The activities the sheet shows, in its order.
    std::vector<std::string> offeredActivityTypes() const;
    void setItemProviderOf(ItemProviderOf itemProviderOf) {
        itemProviderOf_ = std::move(itemProviderOf);
    }
    CompletionWithItemsHandler completionWithItemsHandler;

    const std::shared_ptr<Label>& textLabel() const { return textLabel_; }
    const std::shared_ptr<Label>& linkLabel() const { return linkLabel_; }
    const std::shared_ptr<Button>& cancelButton() const { return cancelButton_; }
    // The button of an offered activity; none for one the sheet does not offer.
    std::shared_ptr<Button> buttonForActivityType(const std::string& type) const;
    // The title the sheet gives an activity.
    static std::string titleOfActivityType(const std::string& type);
    // The named image of the activity's icon; empty for a type the sheet does not know.
    static std::optional<std::string> imageNameOfActivityType(const std::string& type);

    // As the member's tap on an activity, or on Cancel.
    void performActivityType(const std::string& type);
    void cancel();

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    std::shared_ptr<ActivityItemProvider> providerOf(const std::any& item) const;
    // The first text and the first link the items show before an activity is chosen.
    std::optional<ActivityItem> shownItem(bool link) const;
    void finish(std::optional<std::string> activityType);

    std::vector<std::any> activityItems_;
    std::vector<std::string> applicationActivities_;
    std::vector<std::string> excludedActivityTypes_;
    ItemProviderOf itemProviderOf_;
    std::shared_ptr<View> panel_;
    std::shared_ptr<Label> textLabel_;
    std::shared_ptr<Label> linkLabel_;
    std::shared_ptr<View> separator_;
    std::vector<std::pair<std::string, std::shared_ptr<Button>>> activityButtons_;
    std::shared_ptr<Button> cancelButton_;
    bool finished_ = false;
};

} // namespace platform
