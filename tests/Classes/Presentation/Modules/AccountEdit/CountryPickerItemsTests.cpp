/*
 * Checks the two pieces of the country picker on their own. The wheel test calls the components
 * factory directly and reads the items it hands back, with a picker view that is never put on
 * screen. The bar test needs a shown window and a finished layout first, because it compares
 * frames and sends touches.
 */
#include "Classes/BusinessLogic/Models/Countries/QVCountry.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/Modules/AccountEdit/View/CountryPicker/QVCountryPickerCellItemsFactory.h"
#include "Classes/Presentation/Modules/AccountEdit/View/CountryPicker/QVCountryPickerComponentsFactory.h"
#include "Classes/Presentation/Modules/AccountEdit/View/CountryPicker/QVCountryPickerViewCellItem.h"
#include "Classes/Presentation/Modules/AccountEdit/View/PickerAccessoryView/QVPickerAccessoryView.h"
#include "Classes/Presentation/Modules/AccountEdit/View/PickerAccessoryView/QVPickerAccessoryViewDelegate.h"
#include "Kit/KVBPickerViewManager/KVBPickerViewComponentItem.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/PickerView.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/Window.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<QVCountry> pickerItemsCountry(const std::string& code, const std::string& name) {
    auto country = std::make_shared<QVCountry>();
    country->uniqueID = code;
    country->name = name;
    return country;
}

// Keeps raw pointers to the bars that called it, so a test can tell both how often and by which
// bar it was told; it owns none of them.
class CountryPickerItemsBarDelegate final : public QVPickerAccessoryViewDelegate {
public:
    void pickerAccessoryViewDidRequestAction(QVPickerAccessoryView& bar) override {
        requests.push_back(&bar);
    }
    std::vector<QVPickerAccessoryView*> requests;
};

TEST(CountryPickerItems, OneWheelOfCountryRowsInTheGivenOrder) {
    QVCountryPickerComponentsFactory factory;
    factory.cellItemsFactory = std::make_shared<QVCountryPickerCellItemsFactory>();
    platform::PickerView picker;

    // No countries still means one wheel, only with no rows, so the picker keeps its single
    // column.
    auto empty = factory.componentItemsForObjects({});
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_TRUE(empty[0]->cellItems().empty());

    auto france = pickerItemsCountry("FR", "France");
    auto components =
        factory.componentItemsForObjects({france, pickerItemsCountry("AT", "Austria")});
    ASSERT_EQ(components.size(), 1u);
    EXPECT_EQ(components[0]->widthForComponentInPickerView(picker), 0);
    EXPECT_EQ(components[0]->heightForRowInPickerView(picker), 44);
    const auto& rows = components[0]->cellItems();
    ASSERT_EQ(rows.size(), 2u);
    auto first = std::dynamic_pointer_cast<QVCountryPickerViewCellItem>(rows[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->country, france);
    EXPECT_EQ(first->title, "France");
    EXPECT_EQ(rows[1]->titleForRowInPickerView(picker), "Austria");
    EXPECT_FALSE(first->itemDidSelectBlock) << "the screen attaches its own selection";
    // The rename comes after the row was built. The row holds the same country object, so its
    // picker title has to be read from that object at each call, not from text copied earlier.
    france->name = "République française";
    EXPECT_EQ(first->titleForRowInPickerView(picker), "République française")
        << "a row shows its country's current name";
}

TEST(CountryPickerItems, TheBarsDoneButtonTellsItsDelegateOnly) {
    auto window = std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    auto bar = QVPickerAccessoryView::create();
    bar->setFrame({0, 400, 375, 48});
    window->addSubview(bar);
    bar->layoutIfNeeded();
    EXPECT_EQ(bar->title(), "");
    EXPECT_EQ(bar->button()->titleLabel()->text(), "DONE");
    auto button = bar->button()->frame();
    EXPECT_EQ(button.origin.x + button.size.width, 375 - 16);
    // The title starts at 16 and is button.origin.x - 32 wide, so it ends 16 before the button:
    // with a button at 300 it would run from 16 to 284.
    EXPECT_EQ(bar->titleLabel()->frame(), (platform::Rect{16, 0, button.origin.x - 32, 48}));

    platform::TouchSynthesizer touches;
    EXPECT_TRUE(touches.tapView(bar->button())) << "no delegate: nothing happens";
    // Attached only after the first tap, so the single request expected below can come from the
    // second tap alone.
    auto delegate = std::make_shared<CountryPickerItemsBarDelegate>();
    bar->delegate = delegate;
    EXPECT_TRUE(touches.tapView(bar->button()));
    EXPECT_EQ(delegate->requests, std::vector<QVPickerAccessoryView*>{bar.get()});
    window->setHidden(true);
}

} // namespace
