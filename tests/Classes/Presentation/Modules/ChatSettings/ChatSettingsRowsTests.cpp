/*
 * Checks the rows of the settings list at three levels: which rows exist and what they allow, what
 * a member cell shows, and where the parts of a row lie. The first test feeds one group to both
 * the presenter and the section factory and condenses the built sections into a SettingsRows value
 * to compare with a table of cases. The other tests configure single cells directly, without a
 * table or a screen around them.
 */
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Chat/QVChatMember.h"
#include "Classes/BusinessLogic/Models/Messenger/QVMessengerConfiguration.h"
#include "Classes/Presentation/CommonViews/ChatProfilesView/QVChatOnlineStatusView.h"
#include "Classes/Presentation/CommonViews/ChatProfilesView/QVChatProfilesView.h"
#include "Classes/Presentation/Modules/AccountEdit/View/CellItems/QVAccountEditTextFieldTableViewCellItem.h"
#include "Classes/Presentation/Modules/ChatSettings/Presenter/QVChatSettingsPresenter.h"
#include "Classes/Presentation/Modules/ChatSettings/Presenter/QVChatSettingsState.h"
#include "Classes/Presentation/Modules/ChatSettings/View/CellItems/QVChatSettingsAddPersonTableViewCellItem.h"
#include "Classes/Presentation/Modules/ChatSettings/View/CellItems/QVChatSettingsBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/ChatSettings/View/Cells/QVChatSettingsAddPersonTableViewCell.h"
#include "Classes/Presentation/Modules/ChatSettings/View/Cells/QVChatSettingsMemberTableViewCell.h"
#include "Classes/Presentation/Modules/ChatSettings/View/QVChatSettingsCellItemsFactory.h"
#include "Classes/Presentation/Modules/ChatSettings/View/QVChatSettingsSectionItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/TableView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::shared_ptr<QVChatMember> settingsRowMember(const std::string& id, const std::string& name) {
    auto member = std::make_shared<QVChatMember>();
    member->uniqueID = id;
    member->name = name;
    return member;
}

// "me" and `others` more.
std::shared_ptr<QVChat> settingsGroupOf(size_t others) {
    // The member's own entry comes first with the id "me", the same id the test passes as current
    // user. With others = 2 the members are me, p0 and p1.
    auto chat = std::make_shared<QVChat>();
    chat->uniqueID = "g1";
    chat->displayName = "Deal team";
    chat->isGroupChat = true;
    std::vector<std::shared_ptr<QVChatMember>> members{settingsRowMember("me", "Liora")};
    for (size_t index = 0; index < others; ++index)
        members.push_back(
            settingsRowMember("p" + std::to_string(index), "Member " + std::to_string(index)));
    chat->members = members;
    return chat;
}

// Serves both as the expected and as the found result. The cases fill it by position, so the order
// of the fields must not change without them.
struct SettingsRows {
    bool nameEditable = false;
    bool addPerson = false;
    size_t members = 0;
    size_t deletable = 0;
    // Kept apart from nameEditable, which is false both for a read-only name row and for no row at
    // all.
    bool nameSectionEmpty = false;
};

// Section 0 holds the name and "Add person", section 1 the members. The checked access throws if
// the factory built fewer than two sections.
SettingsRows settingsRowsOf(const QVChatSettingsSectionItemsFactory::SectionItems& sections) {
    SettingsRows rows;
    rows.nameSectionEmpty = sections.at(0)->cellItems().empty();
    for (const auto& item : sections.at(0)->cellItems()) {
        // Rows are recognised by the type of their item. An editable name must also require a
        // value, so a field that could be emptied does not count.
        if (auto name = std::dynamic_pointer_cast<QVAccountEditTextFieldTableViewCellItem>(item))
            rows.nameEditable = name->canEdit && name->requiresValue;
        if (std::dynamic_pointer_cast<QVChatSettingsAddPersonTableViewCellItem>(item))
            rows.addPerson = true;
    }
    // An empty table, here only because the question below takes one as its argument.
    platform::TableView table;
    for (const auto& item : sections.at(1)->cellItems()) {
        ++rows.members;
        // The boolean adds 0 or 1, so this counts the rows that can be deleted.
        rows.deletable += item->canEditInTableView(table);
    }
    return rows;
}

} // namespace

// What the member may change, over the group setting, the group's size and edit mode: the Edit
// button, the name field, "Add person" and the rows that can be deleted (never the member's own).
TEST(ChatSettingsRows, WhatCanBeEditedFollowsTheSettingTheSizeAndTheMode) {
    struct Case {
        const char* name;
        bool groupEnabled;
        size_t others;
        bool editMode;
        bool editButton;
        SettingsRows rows;
    };
    // With groups on and two others there are three member rows, two of them deletable, since the
    // own row is not. Edit mode leaves the own row out, giving two and two, and empties the name
    // section. Alone in the group there is nobody to remove, so the Edit button is missing
    // although the name and "Add person" remain.
    const Case cases[] = {
        {"groups off", false, 2, false, false, {false, false, 3, 0, false}},
        {"groups off, alone", false, 0, false, false, {false, false, 1, 0, false}},
        {"groups on", true, 2, false, true, {true, true, 3, 2, false}},
        {"groups on, alone", true, 0, false, false, {true, true, 1, 0, false}},
        {"groups on, two", true, 1, false, true, {true, true, 2, 1, false}},
        {"edit mode", true, 2, true, true, {false, false, 2, 2, true}},
        {"edit mode, two", true, 1, true, true, {false, false, 1, 1, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto presenter = std::make_shared<QVChatSettingsPresenter>();
        presenter->state = std::make_shared<QVChatSettingsState>();
        // The state is filled by hand, with no view or interactor, because canShowEditButton is
        // asked about the chat and the configuration alone.
        presenter->state->chat = settingsGroupOf(c.others);
        presenter->state->messengerConfiguration = std::make_shared<QVMessengerConfiguration>();
        presenter->state->messengerConfiguration->isGroupEnabled = c.groupEnabled;
        EXPECT_EQ(presenter->canShowEditButton(), c.editButton);

        QVChatSettingsSectionItemsFactory sections;
        sections.cellItemsFactory = std::make_shared<QVChatSettingsCellItemsFactory>();
        // The edit mode cases here all have groups on, so the right to edit passed in equals
        // groupEnabled in each case.
        const auto built = sections.sectionItemsForObjectsInChatCurrentUserIDCanEditEditedMode(
            *presenter->state->chat->members, presenter->state->chat, "me",
            c.editMode || c.groupEnabled, c.editMode);
        const SettingsRows rows = settingsRowsOf(built);
        // The fields are compared one by one, so that a failure names the one that differs.
        EXPECT_EQ(rows.nameEditable, c.rows.nameEditable);
        EXPECT_EQ(rows.addPerson, c.rows.addPerson);
        EXPECT_EQ(rows.members, c.rows.members);
        EXPECT_EQ(rows.deletable, c.rows.deletable);
        EXPECT_EQ(rows.nameSectionEmpty, c.rows.nameSectionEmpty);
    }
}

// Configures one cell twice, as happens when a cell is reused, so each pass must also remove what
// the other kind of picture left behind.
TEST(ChatSettingsRows, AMemberWithoutPictureShowsThePlaceholderAndAnyMemberItsName) {
    QVChatSettingsBaseTableViewCellItem item;
    item.chatMember = settingsRowMember("p1", "Caspian Aldermere");
    auto cell = std::make_shared<QVChatSettingsMemberTableViewCell>();
    item.configureCell(cell);
    EXPECT_EQ(cell->titleLabel()->text(), "Caspian Aldermere");
    // Without a picture address the placeholder is the single local image, and nothing is to be
    // loaded.
    EXPECT_TRUE(cell->profilesView()->imageURLs().empty());
    EXPECT_EQ(cell->profilesView()->images().size(), 1u);
    EXPECT_TRUE(cell->profilesView()->onlineStatusView()->isHidden());

    // The member is changed in place and the same cell is configured again: now there is one
    // address and the placeholder must be gone.
    item.chatMember->imageURL = platform::URL::parse("https://example.invalid/p1.png");
    item.configureCell(cell);
    EXPECT_EQ(cell->profilesView()->imageURLs().size(), 1u);
    EXPECT_TRUE(cell->profilesView()->images().empty());
}

// SettingsRows are 56 points high and laid out with 16-point margins at any width; a long name
// stops before the arrow, which steps aside while the row is edited.
TEST(ChatSettingsRows, RowGeometry) {
    // The width varies to show that the margins hold, the name to force a cut, and editing to hide
    // the arrow.
    struct Case {
        double width;
        const char* name;
        bool editing;
    };
    for (const Case& c :
         {Case{375, "Caspian", false}, Case{320, "Caspian", false},
          Case{375, "A very long member name that cannot fit on one line at all", false},
          Case{375, "Caspian", true}}) {
        SCOPED_TRACE(std::to_string(c.width) + " " + c.name);
        auto member = std::make_shared<QVChatSettingsMemberTableViewCell>();
        // No table sizes this cell, so the frame is set by hand. Text and editing state are set
        // before the layout pass, because the frames below are read from its result.
        member->setFrame({0, 0, c.width, QVChatSettingsBaseTableViewCellItem::kHeight});
        member->titleLabel()->setText(c.name);
        member->setEditing(c.editing);
        member->layoutIfNeeded();
        // A 40-point square in a 56-point row leaves 8 points above and below.
        EXPECT_EQ(member->profilesView()->frame(), (platform::Rect{16, 8, 40, 40}));
        EXPECT_EQ(member->arrowImageView()->isHidden(), c.editing);
        const auto arrow = member->arrowImageView()->frame();
        // At width 375 the arrow ends at 359, at 320 it ends at 304. This is checked for the
        // edited row too, so hiding the arrow must not move it.
        EXPECT_DOUBLE_EQ(arrow.maxX(), c.width - 16);
        EXPECT_DOUBLE_EQ(arrow.midY(), 28);
        const auto title = member->titleLabel()->frame();
        // The left margin of 16, the picture's 40 and a gap of 16 make 72; the middle of a
        // 56-point row is 28.
        EXPECT_DOUBLE_EQ(title.minX(), 72);
        // An upper bound and not an exact value, since a short name may end well before it.
        EXPECT_LE(title.maxX(), arrow.minX() - 16);
        EXPECT_DOUBLE_EQ(title.midY(), 28);

        auto add = std::make_shared<QVChatSettingsAddPersonTableViewCell>();
        add->setFrame({0, 0, c.width, QVChatSettingsAddPersonTableViewCellItem::kHeight});
        QVChatSettingsAddPersonTableViewCellItem().configureCell(add);
        add->layoutIfNeeded();
        EXPECT_EQ(add->titleLabel()->text(), "ADD PERSON");
        EXPECT_EQ(add->plusView()->frame(), (platform::Rect{16, 8, 40, 40}));
        // Half the side of the 40-point square, which makes it a circle.
        EXPECT_DOUBLE_EQ(add->plusView()->layer()->cornerRadius(), 20);
        // The plus sign is measured inside plusView, where 20 is the middle; seen from the row it
        // lies at 16 + 20 = 36.
        EXPECT_DOUBLE_EQ(add->plusImageView()->frame().midX(), 20);
        EXPECT_DOUBLE_EQ(add->titleLabel()->frame().minX(), 72);
        // This row has no arrow to stay clear of, so its title may run up to the right margin, 359
        // at width 375.
        EXPECT_LE(add->titleLabel()->frame().maxX(), c.width - 16);
    }
}
