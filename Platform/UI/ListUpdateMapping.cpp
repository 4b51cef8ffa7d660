/*
 * Turns a batch of changes into a map from old positions to new ones, in four steps run by the
 * constructor: check the sections, pair them, check the rows, pair the rows. Each step reads what
 * the one before recorded, and a batch that does not add up throws out of the constructor, so no
 * half-built mapping is left to query. Positions no change names are paired in order, after the
 * deleted, inserted and moved ones are set aside. The queries afterwards only read the result.
 * Sections above the first change have no records and map to themselves.
 */
#include "Platform/UI/ListUpdateMapping.h"

#include "Platform/UI/InconsistencyException.h"

#include <algorithm>

namespace platform {

namespace {

std::string n(int64_t value) {
    return std::to_string(value);
}

// The sections above the first one a change names, of those before and after the batch.
int64_t sectionsAboveChanges(const std::vector<ListUpdateItem>& items, size_t oldCount,
                             size_t newCount) {
    // The smaller count is the ceiling, so that neither record vector gets a negative size. With 5
    // sections before, 6 after and an insertion at 3, the result is 3: records cover old sections
    // 3 and 4 and new sections 3 to 5.
    auto first = static_cast<int64_t>(std::min(oldCount, newCount));
    for (const ListUpdateItem& item : items) {
        if (item.indexPathBeforeUpdate)
            first = std::min(first, item.indexPathBeforeUpdate->section);
        if (item.indexPathAfterUpdate) first = std::min(first, item.indexPathAfterUpdate->section);
    }
    // A change may name a negative section; clamping to 0 leaves it to the range checks to report.
    return std::max<int64_t>(0, first);
}

} // namespace

ListUpdateMapping::ListUpdateMapping(const Terms& terms, const std::vector<int64_t>& oldCounts,
                                     const std::vector<int64_t>& newCounts,
                                     const std::vector<ListUpdateItem>& items)
    : terms_(terms), oldCounts_(oldCounts), newCounts_(newCounts),
      kept_(sectionsAboveChanges(items, oldCounts.size(), newCounts.size())) {
    // Index 0 of both vectors stands for section `kept_`, an offset that oldAt and newAt subtract.
    // No change names a section below `kept_`, so the checks can index by any section found in
    // range.
    old_.resize(oldCounts_.size() - static_cast<size_t>(kept_));
    new_.resize(newCounts_.size() - static_cast<size_t>(kept_));
    checkSections(items);
    mapSections();
    checkRows(items);
    mapRows();
}

// Callers rely on this not returning: the code after a range check indexes without testing again.
void ListUpdateMapping::fail(const std::string& reason) const {
    throw InconsistencyException(reason);
}

// The section must already be known to be in range, as its count sizes the vectors. `targets`
// stays empty here; mapRows sizes it once all the records exist.
ListUpdateMapping::OldRows& ListUpdateMapping::oldRowsOf(int64_t section) {
    auto [found, made] = oldRows_.try_emplace(section);
    if (made) {
        const auto rows = static_cast<size_t>(oldCounts_[static_cast<size_t>(section)]);
        found->second.deleted.assign(rows, false);
        found->second.reloaded.assign(rows, false);
        found->second.movedTo.assign(rows, std::nullopt);
    }
    return found->second;
}

// Sized by the count after the update, since insertions and move destinations are given in new
// positions.
ListUpdateMapping::NewRows& ListUpdateMapping::newRowsOf(int64_t section) {
    auto [found, made] = newRows_.try_emplace(section);
    if (made) {
        const auto rows = static_cast<size_t>(newCounts_[static_cast<size_t>(section)]);
        found->second.inserted.assign(rows, false);
        found->second.movedFrom.assign(rows, std::nullopt);
    }
    return found->second;
}

// Records the section changes as flags and refuses two that contradict each other. As each case
// looks at the flags set by earlier items, a conflict is caught in whichever order the two arrive.
void ListUpdateMapping::checkSections(const std::vector<ListUpdateItem>& items) {
    const auto oldCount = static_cast<int64_t>(oldCounts_.size());
    const auto newCount = static_cast<int64_t>(newCounts_.size());
    int64_t inserted = 0;
    int64_t deleted = 0;
    for (const ListUpdateItem& item : items) {
        if (!item.isSectionUpdate()) continue;
        const int64_t before = item.indexPathBeforeUpdate ? item.indexPathBeforeUpdate->section : 0;
        const int64_t after = item.indexPathAfterUpdate ? item.indexPathAfterUpdate->section : 0;
        switch (item.updateAction) {
        case ListUpdateAction::Delete:
            if (before < 0 || before >= oldCount)
                fail("attempt to delete section " + n(before) + ", but there are only " +
                     n(oldCount) + " sections before the update");
            if (oldAt(before).movedTo || oldAt(before).reloaded)
                fail("attempt to delete section " + n(before) + " that is also moved or reloaded");
            // A section deleted twice is counted once, or the total below would come out wrong.
            if (!oldAt(before).deleted) ++deleted;
            oldAt(before).deleted = true;
            break;
        case ListUpdateAction::Insert:
            if (after < 0 || after >= newCount)
                fail("attempt to insert section " + n(after) + " but there are only " +
                     n(newCount) + " sections after the update");
            if (newAt(after).movedFrom) fail("attempt to insert and move to section " + n(after));
            if (!newAt(after).inserted) ++inserted;
            newAt(after).inserted = true;
            break;
        case ListUpdateAction::Reload:
            if (before < 0 || before >= oldCount)
                fail("attempt to reload section " + n(before) + ", but there are only " +
                     n(oldCount) + " sections before the update");
            if (oldAt(before).deleted || oldAt(before).movedTo)
                fail("attempt to reload section " + n(before) + " that is also deleted or moved");
            // A reload leaves the number of sections alone, so it is not counted, and repeating it
            // does no harm.
            oldAt(before).reloaded = true;
            break;
        case ListUpdateAction::Move:
            if (before < 0 || before >= oldCount)
                fail("attempt to move section " + n(before) + ", but there are only " +
                     n(oldCount) + " sections before the update");
            if (after < 0 || after >= newCount)
                fail("attempt to move section " + n(before) + " to section " + n(after) +
                     ", but there are only " + n(newCount) + " sections after the update");
            // Both ends must be free: two moves may share neither their source nor their
            // destination, which keeps the pairing one to one.
            if (oldAt(before).deleted || oldAt(before).reloaded || oldAt(before).movedTo ||
                newAt(after).inserted || newAt(after).movedFrom)
                fail("attempt to move section " + n(before) + " to section " + n(after) +
                     " while another change names one of them");
            // Both directions are stored: mapSections starts from the new section, while the
            // conflict tests ask about either end. A move takes one section away and adds one, so
            // it does not enter the total.
            oldAt(before).movedTo = after;
            newAt(after).movedFrom = before;
            break;
        case ListUpdateAction::None:
            break;
        }
    }
    // With 5 sections before, 2 inserted and 1 deleted, there must be 6 after.
    if (newCount != oldCount + inserted - deleted)
        fail("Invalid update: invalid number of sections. The number of sections contained in "
             "the " +
             terms_.view + " after the update (" + n(newCount) +
             ") must be equal to the number of sections contained in the " + terms_.view +
             " before the update (" + n(oldCount) +
             "), plus or minus the number of sections inserted or deleted (" + n(inserted) +
             " inserted, " + n(deleted) + " deleted).");
}

// Gives each new section that was not inserted its old `source`, and that old section its
// `target`. With 3 sections before and section 0 deleted, new section 0 comes from old 1 and new
// section 1 from old 2.
void ListUpdateMapping::mapSections() {
    const auto oldCount = static_cast<int64_t>(oldCounts_.size());
    int64_t next = kept_;
    for (auto s = kept_; s < static_cast<int64_t>(newCounts_.size()); ++s) {
        NewSection& section = newAt(s);
        if (section.inserted) continue;
        if (section.movedFrom) {
            section.source = section.movedFrom;
            oldAt(*section.movedFrom).target = s;
            continue;
        }
        // Reloaded sections are not skipped: they keep their place in the order and are paired
        // like untouched ones.
        while (next < oldCount && (oldAt(next).deleted || oldAt(next).movedTo))
            ++next;
        // The total checked by checkSections leaves as many unnamed old sections as unnamed new
        // ones; the test keeps `next` inside the records.
        if (next == oldCount) fail("Invalid update: the sections do not add up");
        section.source = next;
        oldAt(next).target = s;
        ++next;
    }
}

// Records the row changes, then compares the row counts of each surviving pair of sections. It
// needs the pairing from mapSections, because a section's new count is held against that of its
// source, which may have another number.
void ListUpdateMapping::checkRows(const std::vector<ListUpdateItem>& items) {
    const std::string units = terms_.unit + "s";
    const auto checkOld = [&](const IndexPath& path, const std::string& verb) {
        const auto sections = static_cast<int64_t>(oldCounts_.size());
        // The section is tested before the row, since its number indexes the counts.
        if (path.section < 0 || path.section >= sections)
            fail("attempt to " + verb + " " + terms_.unit + " " + n(path.row) + " from section " +
                 n(path.section) + ", but there are only " + n(sections) +
                 " sections before the update");
        const int64_t rows = oldCounts_[static_cast<size_t>(path.section)];
        if (path.row < 0 || path.row >= rows)
            fail("attempt to " + verb + " " + terms_.unit + " " + n(path.row) + " from section " +
                 n(path.section) + " which only contains " + n(rows) + " " + units +
                 " before the update");
    };
    const auto checkNew = [&](const IndexPath& path, const std::string& verb) {
        const auto sections = static_cast<int64_t>(newCounts_.size());
        if (path.section < 0 || path.section >= sections)
            fail("attempt to " + verb + " " + terms_.unit + " " + n(path.row) + " into section " +
                 n(path.section) + ", but there are only " + n(sections) +
                 " sections after the update");
        const int64_t rows = newCounts_[static_cast<size_t>(path.section)];
        if (path.row < 0 || path.row >= rows)
            fail("attempt to " + verb + " " + terms_.unit + " " + n(path.row) + " into section " +
                 n(path.section) + ", but there are only " + n(rows) + " " + units +
                 " in section " + n(path.section) + " after the update");
    };
    for (const ListUpdateItem& item : items) {
        if (item.isSectionUpdate()) continue;
        switch (item.updateAction) {
        case ListUpdateAction::Delete: {
            const IndexPath& path = *item.indexPathBeforeUpdate;
            checkOld(path, "delete");
            auto& section = oldRowsOf(path.section);
            const auto row = static_cast<size_t>(path.row);
            if (section.reloaded[row] || section.movedTo[row])
                fail("attempt to delete and reload or move the same index path " + path.describe());
            // A flag rather than a counter, so a row deleted twice is tallied once.
            section.deleted[row] = true;
            break;
        }
        case ListUpdateAction::Reload: {
            const IndexPath& path = *item.indexPathBeforeUpdate;
            checkOld(path, "reload");
            auto& section = oldRowsOf(path.section);
            const auto row = static_cast<size_t>(path.row);
            if (section.deleted[row] || section.movedTo[row])
                fail("attempt to delete and reload or move the same index path " + path.describe());
            // A reloaded row stays in its section and so does not enter the tally.
            section.reloaded[row] = true;
            break;
        }
        case ListUpdateAction::Insert: {
            const IndexPath& path = *item.indexPathAfterUpdate;
            checkNew(path, "insert");
            auto& section = newRowsOf(path.section);
            if (section.movedFrom[static_cast<size_t>(path.row)])
                fail("attempt to insert and move to the same index path " + path.describe());
            section.inserted[static_cast<size_t>(path.row)] = true;
            break;
        }
        case ListUpdateAction::Move: {
            const IndexPath& from = *item.indexPathBeforeUpdate;
            const IndexPath& to = *item.indexPathAfterUpdate;
            checkOld(from, "move");
            checkNew(to, "move");
            auto& source = oldRowsOf(from.section);
            auto& destination = newRowsOf(to.section);
            const auto row = static_cast<size_t>(from.row);
            const auto slot = static_cast<size_t>(to.row);
            if (source.deleted[row] || source.reloaded[row] || source.movedTo[row] ||
                destination.inserted[slot] || destination.movedFrom[slot])
                fail("attempt to move index path " + from.describe() + " to index path " +
                     to.describe() + " while another change names one of them");
            // The destination may lie in another section, even an inserted one; the whole path is
            // kept for that reason.
            source.movedTo[row] = to;
            destination.movedFrom[slot] = from;
            break;
        }
        case ListUpdateAction::None:
            break;
        }
    }
    // The sections above every change keep their counts.
    const auto above =
        std::mismatch(oldCounts_.begin(), oldCounts_.begin() + kept_, newCounts_.begin());
    // `kept_` is at most the smaller section count, so both ranges are long enough. Counts of 4
    // and 7 that became 4 and 8 stop at section 1, where the empty tally makes checkRowCount fail
    // with the usual message.
    if (above.first != oldCounts_.begin() + kept_) {
        const auto section = static_cast<int64_t>(above.first - oldCounts_.begin());
        checkRowCount(section, section, {});
    }
    for (auto s = kept_; s < static_cast<int64_t>(newCounts_.size()); ++s) {
        const NewSection& section = newAt(s);
        // An inserted section has no earlier count to compare with.
        if (section.inserted || !section.source) continue;
        // A reloaded section may come back with any number of rows.
        if (oldAt(*section.source).reloaded) continue;
        // A section whose rows no change names adds nothing to its counts.
        RowTally tally;
        if (auto added = newRows_.find(s); added != newRows_.end()) {
            tally.inserted =
                std::count(added->second.inserted.begin(), added->second.inserted.end(), true);
            // A row moved within its section counts once here and once in `movedOut`, and the two
            // cancel.
            for (const auto& from : added->second.movedFrom)
                tally.movedIn += from ? 1 : 0;
        }
        if (auto gone = oldRows_.find(*section.source); gone != oldRows_.end()) {
            tally.deleted =
                std::count(gone->second.deleted.begin(), gone->second.deleted.end(), true);
            for (const auto& to : gone->second.movedTo)
                tally.movedOut += to ? 1 : 0;
        }
        checkRowCount(s, *section.source, tally);
    }
}

void ListUpdateMapping::checkRowCount(int64_t newSection, int64_t oldSection,
                                      const RowTally& tally) const {
    const int64_t before = oldCounts_[static_cast<size_t>(oldSection)];
    const int64_t after = newCounts_[static_cast<size_t>(newSection)];
    // 10 rows with 2 inserted, 1 deleted and 1 moved out must leave 10 + 2 - 1 + 0 - 1 = 10.
    if (after == before + tally.inserted - tally.deleted + tally.movedIn - tally.movedOut) return;
    const std::string units = terms_.unit + "s";
    fail("Invalid update: invalid number of " + units + " in section " + n(newSection) +
         ". The number of " + units +
         " contained in an existing section after the "
         "update (" +
         n(after) + ") must be equal to the number of " + units +
         " contained in that section before the update (" + n(before) +
         "), plus or minus the number of " + units + " inserted or deleted from that section (" +
         n(tally.inserted) + " inserted, " + n(tally.deleted) +
         " deleted) and plus or minus the number of " + units +
         " moved into or out of that section (" + n(tally.movedIn) + " moved in, " +
         n(tally.movedOut) + " moved out).");
}

// Fills `targets`, where each recorded old row ends up. Moved rows go straight to their
// destination; the remaining rows are matched to the remaining slots in order.
void ListUpdateMapping::mapRows() {
    if (oldRows_.empty() && newRows_.empty()) return;
    // A section whose rows change is mapped row by row with the section it pairs with; the rows
    // of any other pair keep their places.
    for (auto s = kept_; s < static_cast<int64_t>(newCounts_.size()); ++s) {
        const NewSection& section = newAt(s);
        if (section.inserted || !section.source) continue;
        if (!newRows_.contains(s) && !oldRows_.contains(*section.source)) continue;
        // Both halves of the pair are made even if changes name rows on one side only: the
        // matching below reads the two together, and its `at` would throw on a missing old half.
        newRowsOf(s);
        oldRowsOf(*section.source);
    }
    // Done after the loop above, so that the records it added get their targets too. Rows that
    // receive nothing below stay empty, which means gone.
    for (auto& [s, rows] : oldRows_)
        rows.targets.assign(rows.deleted.size(), std::nullopt);
    for (const auto& [s, added] : newRows_) {
        for (size_t r = 0; r < added.movedFrom.size(); ++r) {
            const auto& from = added.movedFrom[r];
            if (!from) continue;
            const OldSection& source = oldAt(from->section);
            // A row moved out of a deleted or reloaded section gets no target, although its
            // destination slot stays taken.
            if (source.deleted || source.reloaded) continue;
            oldRows_.at(from->section).targets[static_cast<size_t>(from->row)] =
                IndexPath{s, int64_t(r)};
        }
        // The moves above come before this test, so rows moved into an inserted section still find
        // their place; only the matching in order is left out for it.
        const NewSection& section = newAt(s);
        if (section.inserted || !section.source) continue;
        if (oldAt(*section.source).reloaded) continue;
        OldRows& source = oldRows_.at(*section.source);
        // With 4 rows, row 1 deleted and a row inserted at 0, slot 0 is passed over, slot 1 takes
        // old row 0, slot 2 skips the deleted row and takes old row 2, and slot 3 takes old row 3.
        size_t next = 0;
        for (size_t slot = 0; slot < added.inserted.size(); ++slot) {
            if (added.inserted[slot] || added.movedFrom[slot]) continue;
            while (next < source.deleted.size() && (source.deleted[next] || source.movedTo[next]))
                ++next;
            if (next == source.deleted.size())
                fail("Invalid update: the " + terms_.unit + "s of section " + n(s) +
                     " do not add up");
            // A reloaded row uses up its slot without getting a target; if it did not, the rows
            // after it would shift by one.
            if (!source.reloaded[next]) source.targets[next] = IndexPath{s, int64_t(slot)};
            ++next;
        }
    }
}

// A reloaded section still has a target here, unlike its rows; isSectionReloaded tells the two
// cases apart. A number out of range gives empty.
std::optional<int64_t> ListUpdateMapping::sectionAfterUpdate(int64_t oldSection) const {
    if (oldSection < 0 || oldSection >= static_cast<int64_t>(oldCounts_.size()))
        return std::nullopt;
    return oldSection < kept_ ? oldSection : oldAt(oldSection).target;
}

bool ListUpdateMapping::isSectionReloaded(int64_t oldSection) const {
    // Sections above `kept_` have no record to read, and no change names them.
    if (oldSection < kept_ || oldSection >= static_cast<int64_t>(oldCounts_.size())) return false;
    return oldAt(oldSection).reloaded;
}

std::optional<IndexPath> ListUpdateMapping::indexPathAfterUpdate(const IndexPath& oldPath) const {
    if (oldPath.section < 0 || oldPath.section >= static_cast<int64_t>(oldCounts_.size()))
        return std::nullopt;
    const auto s = static_cast<size_t>(oldPath.section);
    if (oldPath.row < 0 || oldPath.row >= oldCounts_[s]) return std::nullopt;
    if (oldPath.section < kept_) return oldPath;
    // Where row records exist they decide alone: mapRows has already left the targets of deleted
    // and reloaded sections empty.
    if (auto rows = oldRows_.find(oldPath.section); rows != oldRows_.end())
        return rows->second.targets[static_cast<size_t>(oldPath.row)];
    const OldSection& section = oldAt(oldPath.section);
    if (!section.target || section.reloaded) return std::nullopt;
    // Only the section number changes: if section 2 became section 5, row 3 of it goes from (2, 3)
    // to (5, 3).
    return IndexPath{*section.target, oldPath.row};
}

std::optional<int64_t> ListUpdateMapping::unchangedSourceOfSection(int64_t newSection) const {
    if (newSection < 0 || newSection >= static_cast<int64_t>(newCounts_.size()))
        return std::nullopt;
    if (newSection < kept_) return newSection;
    const NewSection& section = newAt(newSection);
    if (section.inserted || !section.source) return std::nullopt;
    // Any row record on either side rules the section out, even when its count is the same: a
    // single reloaded row is enough.
    if (newRows_.contains(newSection)) return std::nullopt;
    if (oldAt(*section.source).reloaded) return std::nullopt;
    if (oldRows_.contains(*section.source)) return std::nullopt;
    // The source may have another number than the new section, so a caller carrying its views over
    // has to renumber them.
    return section.source;
}

std::set<IndexPath>
ListUpdateMapping::selectionAfterUpdate(const std::set<IndexPath>& selection) const {
    std::set<IndexPath> moved;
    for (const IndexPath& path : selection) {
        // Deleted and reloaded rows drop out of the selection. Two selected rows cannot merge, as
        // a new position receives at most one old row.
        if (auto after = indexPathAfterUpdate(path)) moved.insert(*after);
    }
    return moved;
}

} // namespace platform
