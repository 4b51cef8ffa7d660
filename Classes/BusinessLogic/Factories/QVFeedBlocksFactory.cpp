/*
 * Turns a feed stream into block objects, one element at a time, by looking up each element's type
 * word in a fixed table. The stream method only loops and drops empty results; the choice of class
 * and the filling happen in the table, which is built on first use and only read afterwards.
 */
#include "Classes/BusinessLogic/Factories/QVFeedBlocksFactory.h"

#include "Classes/BusinessLogic/Factories/QVTypeWordTable.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockEvents.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockFirms.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockJobs.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockNewsBig.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockNewsSimple.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockPeople.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockRankings.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockSearchesAndHires.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockSyndicate.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockSyndicateBanner.h"
#include "Platform/Foundation/JSON.h"

namespace {

// Several words may share a class, as "NEWS" and "SIMPLE_NEWS" do, but a word needs a single row:
// the search stops at the first match, so a second row for the same word would never be reached.
const QVTypeWordTable<QVFeedBlock>& blockClasses() {
    using Table = QVTypeWordTable<QVFeedBlock>;
    // Never destroyed: feed pages are mapped on a worker, which may still be mapping while the
    // process exits and destroys its statics.
    static const auto* table = new Table{
        Table::row<QVFeedBlockNewsSimple>("NEWS"),
        Table::row<QVFeedBlockNewsSimple>("SIMPLE_NEWS"),
        Table::row<QVFeedBlockNewsBig>("FEATURED_NEWS"),
        Table::row<QVFeedBlockNewsBig>("VIDEO_NEWS"),
        Table::row<QVFeedBlockRankings>("RANKING"),
        Table::row<QVFeedBlockEvents>("EVENT"),
        Table::row<QVFeedBlockPeople>("PROFILE"),
        Table::row<QVFeedBlockSyndicateBanner>("PROMO"),
        Table::row<QVFeedBlockJobs>("JOB"),
        Table::row<QVFeedBlockSearchesAndHires>("SNH"),
        Table::row<QVFeedBlockSyndicate>("SYNDICATE"),
        Table::row<QVFeedBlockFirms>("FIRM"),
    };
    return *table;
}

} // namespace

std::vector<std::shared_ptr<QVFeedBlock>>
QVFeedBlocksFactory::feedBlocksForStream(platform::JSONView stream) {
    std::vector<std::shared_ptr<QVFeedBlock>> blocks;
    if (!stream.isArray()) return blocks;
    // An upper bound, since elements can only be dropped.
    blocks.reserve(stream.size());
    stream.forEachElement([&blocks](platform::JSONView element) {
        // An unknown word costs only its own element: a stream typed "NEWS", "OTHER", "JOB" gives
        // two blocks, the news one and then the jobs one.
        if (auto block = feedBlockForStreamBlock(element)) blocks.push_back(std::move(block));
    });
    return blocks;
}

std::shared_ptr<QVFeedBlock>
QVFeedBlocksFactory::feedBlockForStreamBlock(platform::JSONView block) {
    return blockClasses().objectWithDictionary(block);
}
