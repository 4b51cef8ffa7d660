#include "fuzz/FuzzTargets.h"

#include "Classes/BusinessLogic/Factories/QVFeedBlocksFactory.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/JSONParser.h"

// A home feed page from bytes to blocks, then each block archived both ways: the text written
// straight from the mapping must be the dump of the archive built as a DOM.
int fuzzFeedPage(const uint8_t* data, size_t size) {
    auto page = platform::parseJSON(fuzzInput(data, size));
    if (!page || !page->is_object() || !page->contains("stream")) return 0;
    for (const auto& block : QVFeedBlocksFactory::feedBlocksForStream((*page)["stream"])) {
        fuzzCheck(block->archivedText() == block->archivedValue().dump(),
                  "archive text is the dump of the archive");
        auto copy = BaseObject::objectWithArchive(block->archivedValue());
        fuzzCheck(copy && copy->isEqual(*block), "an archived block reads back equal");
    }
    return 0;
}
