#pragma once

#include "Platform/UI/IndexPath.h"
#include "Platform/UI/ListUpdateItem.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Checks a batch update against the counts before and after it, as the platform checks it, and
// says where every old position went. Throws InconsistencyException with the platform's message
// when a position is out of range or a count does not add up.
class ListUpdateMapping {
public:
    // How the messages name the view and its rows ("table view", "row") or items.
    struct Terms {
        std::string view;
        std::string unit;
    };

    ListUpdateMapping(const Terms& terms, const std::vector<int64_t>& oldCounts,
                      const std::vector<int64_t>& newCounts,
                      const std::vector<ListUpdateItem>& items);

    // The section an old section became; empty when it was deleted.
    std::optional<int64_t> sectionAfterUpdate(int64_t oldSection) const;
    // Whether the old section was reloaded (its rows then map to nothing).
    bool isSectionReloaded(int64_t oldSection) const;
    // Where an old row went; empty when it was deleted or reloaded (or its section was).
    std::optional<IndexPath> indexPathAfterUpdate(const IndexPath& oldPath) const;
    // The old section that became the new one with every row kept in its place and none
    // reloaded, so that a view can carry the section over whole; empty otherwise.
    std::optional<int64_t> unchangedSourceOfSection(int64_t newSection) const;
    // How many sections at the top no change names: they stay whole in their places, so a view
    // need look at none of them.
    int64_t leadingUnchangedSections() const { return kept_; }

    // Moves views kept at old positions to their new ones; `gone` receives those whose row went.
    template <class Cell>
    std::map<IndexPath, Cell>
    cellsAfterUpdate(const std::map<IndexPath, Cell>& cells,
                     std::vector<std::pair<IndexPath, Cell>>& gone) const {
        std::map<IndexPath, Cell> kept;
        for (const auto& [path, cell] : cells) {
            if (auto moved = indexPathAfterUpdate(path))
                kept[*moved] = cell;
            else
                gone.emplace_back(path, cell);
        }
        return kept;
    }
    std::set<IndexPath> selectionAfterUpdate(const std::set<IndexPath>& selection) const;

private:
    [[noreturn]] void fail(const std::string& reason) const;
    void checkSections(const std::vector<ListUpdateItem>& items);
    void checkRows(const std::vector<ListUpdateItem>& items);
    // The rows a batch adds to and takes from a section, by kind.
    struct RowTally {
        int64_t inserted = 0;
        int64_t deleted = 0;
        int64_t movedIn = 0;
        int64_t movedOut = 0;
    };
    void checkRowCount(int64_t newSection, int64_t oldSection, const RowTally& tally) const;
    void mapSections();
    void mapRows();

    struct OldRows;
    struct NewRows;
    // The rows of a section, made on the first call.
    OldRows& oldRowsOf(int64_t section);
    NewRows& newRowsOf(int64_t section);

    Terms terms_;
    std::vector<int64_t> oldCounts_;
    std::vector<int64_t> newCounts_;

    struct OldSection {
        bool deleted = false;
        bool reloaded = false;
        std::optional<int64_t> movedTo;
        std::optional<int64_t> target;
    };
    struct NewSection {
        bool inserted = false;
        std::optional<int64_t> movedFrom;
        std::optional<int64_t> source;
    };
    // Row by row, only the sections a change names a row of and the sections they pair with: the
    // rows of any other section keep their places, so a batch costs what it changes.
    struct OldRows {
        std::vector<bool> deleted;
        std::vector<bool> reloaded;
        std::vector<std::optional<IndexPath>> movedTo;
        std::vector<std::optional<IndexPath>> targets;
    };
    struct NewRows {
        std::vector<bool> inserted;
        std::vector<std::optional<IndexPath>> movedFrom;
    };
    // The sections from `kept_` on: those above are left alone, so a batch at the end of a long
    // list costs what it changes.
    int64_t kept_ = 0;
    std::vector<OldSection> old_;
    std::vector<NewSection> new_;
    OldSection& oldAt(int64_t section) { return old_[static_cast<size_t>(section - kept_)]; }
    const OldSection& oldAt(int64_t section) const {
        return old_[static_cast<size_t>(section - kept_)];
    }
    NewSection& newAt(int64_t section) { return new_[static_cast<size_t>(section - kept_)]; }
    const NewSection& newAt(int64_t section) const {
        return new_[static_cast<size_t>(section - kept_)];
    }
    std::map<int64_t, OldRows> oldRows_;
    std::map<int64_t, NewRows> newRows_;
};

} // namespace platform
