/*
 * Drives the picker manager through a PickerView and checks how component items become wheels.
 * Handing the manager new items changes its answers, but the picker keeps the wheels it has until
 * reloadAllComponents makes it ask again. A spin then travels from the picker through the manager
 * to the block of the chosen row, which writes into a vector owned by the test.
 */
#include "Kit/KVBPickerViewManager/KVBPickerViewCellItem.h"
#include "Kit/KVBPickerViewManager/KVBPickerViewComponentItem.h"
#include "Kit/KVBPickerViewManager/KVBPickerViewManager.h"
#include "Platform/UI/PickerView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::IndexPath;
using platform::PickerView;

namespace {

std::shared_ptr<KVBPickerViewComponentItem> wheel(const std::vector<std::string>& titles,
                                                  std::vector<std::string>* heard = nullptr) {
    KVBPickerViewComponentItem::CellItems rows;
    for (const auto& title : titles) {
        auto row = std::make_shared<KVBPickerViewCellItem>();
        row->title = title;
        // Without a vector the row gets no block, so spinning to it also covers an unset callback.
        if (heard)
            row->itemDidSelectBlock = [heard, title](PickerView&, const IndexPath& path) {
                heard->push_back(title + " " + path.describe());
            };
        rows.push_back(row);
    }
    return std::make_shared<KVBPickerViewComponentItem>(rows);
}

} // namespace

TEST(KVBPickerViewManager, WheelsComeFromTheComponentItemsOnceThePickerReloads) {
    auto manager = KVBPickerViewManager::create();
    auto picker = manager->pickerView();
    EXPECT_EQ(picker->bounds().size, (platform::Size{320, 216}));
    EXPECT_EQ(picker->dataSource(), manager);
    EXPECT_EQ(picker->delegate(), manager);
    EXPECT_EQ(picker->numberOfComponents(), 0);

    std::vector<std::string> heard;
    auto countries = wheel({"France", "Germany"}, &heard);
    auto codes = wheel({"+1", "+33", "+44", "+49", "+7"}, &heard);
    manager->setComponentItems({countries, codes});
    EXPECT_EQ(picker->numberOfComponents(), 0);
    picker->reloadAllComponents();
    ASSERT_EQ(picker->numberOfComponents(), 2);
    EXPECT_EQ(picker->numberOfRowsInComponent(1), 5);
    // With no width set, two wheels share the 320 points: 160 apiece.
    EXPECT_EQ(picker->rowSizeForComponent(0), (platform::Size{160, 44}));
    EXPECT_EQ(picker->rowSizeForComponent(1), (platform::Size{160, 44}));
    // Index 2 is one past the last wheel; the answer is 0, not a failure.
    EXPECT_EQ(manager->pickerViewRowHeightForComponent(*picker, 2), 0);

    codes->componentWidth = 100;
    codes->rowHeight = 30;
    picker->reloadAllComponents();
    EXPECT_EQ(picker->rowSizeForComponent(1), (platform::Size{100, 30}));
    // The row comes before the component here: row 1 of wheel 0.
    EXPECT_EQ(manager->pickerViewTitleForRowForComponent(*picker, 1, 0), "Germany");

    picker->spinComponentToRow(1, 3);
    EXPECT_EQ(heard, std::vector<std::string>{"+49 [1,3]"});
    auto silent = wheel({"a", "b"});
    manager->setComponentItems({silent});
    picker->reloadAllComponents();
    picker->spinComponentToRow(0, 1);
    EXPECT_EQ(heard.size(), 1u);
}
