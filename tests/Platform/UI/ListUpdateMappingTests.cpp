#include "Platform/UI/InconsistencyException.h"
#include "Platform/UI/ListUpdateMapping.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using platform::InconsistencyException;
using platform::IndexPath;
using platform::ListUpdateAction;
using platform::ListUpdateItem;
using platform::ListUpdateMapping;

namespace {

constexpr int64_t kSection = IndexPath::kNotFound;
const ListUpdateMapping::Terms kTerms{"table view", "row"};

ListUpdateItem insert(IndexPath after) {
    return {ListUpdateAction::Insert, std::nullopt, after};
}
ListUpdateItem remove(IndexPath before) {
    return {ListUpdateAction::Delete, before, std::nullopt};
}
ListUpdateItem reload(IndexPath before) {
    return {ListUpdateAction::Reload, before, std::nullopt};
}
ListUpdateItem move(IndexPath before, IndexPath after) {
    return {ListUpdateAction::Move, before, after};
}

} // namespace

TEST(ListUpdateMapping, MapsEveryOldRowToItsNewPlace) {
    // Sections 0 [a b c], 1 [d e], 2 [f]. Section 0 goes; a row is inserted at the top of the old
    // section 1; f moves to the front of the old section 1; e is reloaded.
    const ListUpdateMapping mapping(
        kTerms, {3, 2, 1}, {4, 0},
        {remove({0, kSection}), insert({0, 1}), move({2, 0}, {0, 0}), reload({1, 1})});
    EXPECT_EQ(mapping.sectionAfterUpdate(0), std::nullopt);
    EXPECT_EQ(mapping.sectionAfterUpdate(1), 0);
    EXPECT_EQ(mapping.sectionAfterUpdate(2), 1);
    EXPECT_EQ(mapping.indexPathAfterUpdate({0, 2}), std::nullopt);
    EXPECT_EQ(mapping.indexPathAfterUpdate({2, 0}), (IndexPath{0, 0}));
    EXPECT_EQ(mapping.indexPathAfterUpdate({1, 0}), (IndexPath{0, 2}));
    EXPECT_EQ(mapping.indexPathAfterUpdate({1, 1}), std::nullopt) << "reloaded";
}

// Only a section whose rows all kept their places may be carried over whole by a view.
TEST(ListUpdateMapping, TellsWhichSectionsStayedWhole) {
    // Sections 0 [a b], 1 [c], 2 [d e], 3 [f], 4 [g]: section 0 moves to the end untouched, a row
    // is inserted into section 1, e moves into section 3, section 4 is reloaded and a new
    // section comes last.
    const ListUpdateMapping mapping(kTerms, {2, 1, 2, 1, 1}, {2, 1, 2, 1, 2, 0},
                                    {move({0, kSection}, {4, kSection}), insert({0, 1}),
                                     move({2, 1}, {2, 0}), reload({4, kSection}),
                                     insert({5, kSection})});
    const std::vector<std::optional<int64_t>> expected = {
        std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0, std::nullopt};
    for (int64_t section = 0; section < 6; ++section)
        EXPECT_EQ(mapping.unchangedSourceOfSection(section), expected[section]) << section;
    EXPECT_EQ(mapping.leadingUnchangedSections(), 0);
    const ListUpdateMapping append(kTerms, {3, 1}, {3, 1, 2}, {insert({2, kSection})});
    EXPECT_EQ(append.unchangedSourceOfSection(0), 0);
    EXPECT_EQ(append.unchangedSourceOfSection(1), 1);
    EXPECT_EQ(append.unchangedSourceOfSection(2), std::nullopt);
    EXPECT_EQ(append.leadingUnchangedSections(), 2);
}

// The sections above the first one a change names are left alone; those from it on are mapped.
TEST(ListUpdateMapping, SectionsAboveTheFirstChangeStayAsTheyWere) {
    // Sections 0 [a b], 1 [c], 2 [d e f], 3 [g]: e is reloaded, a row is inserted at the top of
    // section 3 and a new section comes last.
    const ListUpdateMapping mapping(kTerms, {2, 1, 3, 1}, {2, 1, 3, 2, 1},
                                    {reload({2, 1}), insert({3, 0}), insert({4, kSection})});
    EXPECT_EQ(mapping.leadingUnchangedSections(), 2);
    EXPECT_EQ(mapping.sectionAfterUpdate(1), 1);
    EXPECT_FALSE(mapping.isSectionReloaded(1));
    EXPECT_EQ(mapping.indexPathAfterUpdate({0, 1}), (IndexPath{0, 1}));
    EXPECT_EQ(mapping.indexPathAfterUpdate({0, 2}), std::nullopt) << "beyond the section";
    EXPECT_EQ(mapping.indexPathAfterUpdate({2, 0}), (IndexPath{2, 0}));
    EXPECT_EQ(mapping.indexPathAfterUpdate({2, 1}), std::nullopt) << "reloaded";
    EXPECT_EQ(mapping.indexPathAfterUpdate({3, 0}), (IndexPath{3, 1}));
    const std::vector<std::optional<int64_t>> whole = {0, 1, std::nullopt, std::nullopt,
                                                       std::nullopt};
    for (int64_t section = 0; section < 5; ++section)
        EXPECT_EQ(mapping.unchangedSourceOfSection(section), whole[section]) << section;

    // A section deleted in the middle: the sections below it move up.
    const ListUpdateMapping deleted(kTerms, {2, 1, 3, 1}, {2, 1, 1}, {remove({2, kSection})});
    EXPECT_EQ(deleted.leadingUnchangedSections(), 2);
    EXPECT_EQ(deleted.sectionAfterUpdate(2), std::nullopt);
    EXPECT_EQ(deleted.sectionAfterUpdate(3), 2);
    EXPECT_EQ(deleted.unchangedSourceOfSection(2), 3);
}

// Rows no change names keep their places, in their section's new place; a section whose partner
// gained or lost rows shifts them.
TEST(ListUpdateMapping, RowsBesideAChangeKeepOrShiftTheirPlaces) {
    // Sections 0 [a b], 1 [c d e], 2 [f]: a row is inserted at the top of section 1 and section 2
    // is deleted; a new section comes first.
    const ListUpdateMapping inserted(
        kTerms, {2, 3, 1}, {0, 2, 4},
        {insert({0, kSection}), insert({2, 0}), remove({2, kSection})});
    EXPECT_EQ(inserted.indexPathAfterUpdate({0, 1}), (IndexPath{1, 1}));
    EXPECT_EQ(inserted.indexPathAfterUpdate({1, 0}), (IndexPath{2, 1}));
    EXPECT_EQ(inserted.indexPathAfterUpdate({1, 2}), (IndexPath{2, 3}));
    EXPECT_EQ(inserted.indexPathAfterUpdate({2, 0}), std::nullopt) << "deleted";
    EXPECT_EQ(inserted.indexPathAfterUpdate({0, 2}), std::nullopt) << "beyond the section";
    EXPECT_EQ(inserted.unchangedSourceOfSection(1), 0);
    EXPECT_EQ(inserted.unchangedSourceOfSection(2), std::nullopt);

    // A row of section 0 deleted: the rows below it move up, section 1 is left alone.
    const ListUpdateMapping deleted(kTerms, {3, 2}, {2, 2}, {remove({0, 0})});
    EXPECT_EQ(deleted.indexPathAfterUpdate({0, 0}), std::nullopt);
    EXPECT_EQ(deleted.indexPathAfterUpdate({0, 2}), (IndexPath{0, 1}));
    EXPECT_EQ(deleted.indexPathAfterUpdate({1, 1}), (IndexPath{1, 1}));
    EXPECT_EQ(deleted.unchangedSourceOfSection(1), 1);
}

TEST(ListUpdateMapping, SectionMovesCarryTheirRows) {
    const ListUpdateMapping mapping(kTerms, {1, 2, 3}, {2, 3, 1, 1},
                                    {move({0, kSection}, {2, kSection}), insert({3, kSection})});
    EXPECT_EQ(mapping.sectionAfterUpdate(0), 2);
    EXPECT_EQ(mapping.sectionAfterUpdate(1), 0);
    EXPECT_EQ(mapping.sectionAfterUpdate(2), 1);
    EXPECT_EQ(mapping.indexPathAfterUpdate({2, 2}), (IndexPath{1, 2}));
    EXPECT_FALSE(mapping.isSectionReloaded(1));
}

TEST(ListUpdateMapping, ReportsBrokenBatchesAsThePlatformDoes) {
    struct Case {
        std::vector<int64_t> before;
        std::vector<int64_t> after;
        std::vector<ListUpdateItem> items;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{3},
         {3, 1},
         {},
         "Invalid update: invalid number of sections. The number of sections "
         "contained in the table view after the update (2) must be equal to the "
         "number of sections contained in the table view before the update (1), "
         "plus or minus the number of sections inserted or deleted (0 inserted, 0 "
         "deleted)."},
        {{3},
         {3},
         {remove({1, kSection})},
         "attempt to delete section 1, but there are only 1 sections before the update"},
        {{3},
         {2},
         {remove({0, 3})},
         "attempt to delete row 3 from section 0 which only contains 3 rows before the update"},
        {{3},
         {4},
         {insert({0, 4})},
         "attempt to insert row 4 into section 0, but there are only 4 rows in section 0 after "
         "the update"},
        // A section above every change may not change its count either.
        {{2, 2},
         {3, 3},
         {insert({1, 0})},
         "Invalid update: invalid number of rows in section 0. The number of rows contained in "
         "an existing section after the update (3) must be equal to the number of rows "
         "contained in that section before the update (2), plus or minus the number of rows "
         "inserted or deleted from that section (0 inserted, 0 deleted) and plus or minus the "
         "number of rows moved into or out of that section (0 moved in, 0 moved out)."},
        {{3},
         {3},
         {remove({0, 1}), reload({0, 1})},
         "attempt to delete and reload or move the same index path [0,1]"},
        {{3},
         {4},
         {insert({0, 1}), move({0, 0}, {0, 1})},
         "attempt to move index path [0,0] to index path [0,1] while another change names one "
         "of them"},
    };
    for (const Case& c : cases) {
        try {
            ListUpdateMapping(kTerms, c.before, c.after, c.items);
            ADD_FAILURE() << "no exception for: " << c.message;
        } catch (const InconsistencyException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}
