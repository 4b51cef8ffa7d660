#include "fuzz/FuzzTargets.h"

#include "Classes/BusinessLogic/Factories/QVFeedBlocksFactory.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/JSONDocument.h"
#include "Platform/Foundation/JSONParser.h"

// A home feed page from bytes to blocks, read in place from the parsed document and through the
// client's DOM: both give the same blocks. Then each block is archived both ways: the text
// written straight from the mapping must be the dump of the archive built as a DOM.
int fuzzFeedPage(const uint8_t* data, size_t size) {
    const auto bytes = fuzzInput(data, size);
    auto page = platform::parseJSON(bytes);
    auto document = platform::JSONDocument::parse(bytes);
    fuzzCheck(page.has_value() == document.has_value(), "both readers take the same pages");
    if (!page || !page->is_object() || !page->contains("stream")) return 0;
    const auto blocks = QVFeedBlocksFactory::feedBlocksForStream((*page)["stream"]);
    const auto read = QVFeedBlocksFactory::feedBlocksForStream(*document->root().find("stream"));
    fuzzCheck(read.size() == blocks.size(), "both readers give as many blocks");
    for (size_t i = 0; i < blocks.size() && i < read.size(); ++i) {
        fuzzCheck(read[i]->className() == blocks[i]->className() &&
                      read[i]->dictionaryRepresentation() == blocks[i]->dictionaryRepresentation(),
                  "both readers give the same block");
    }
    for (const auto& block : blocks) {
        fuzzCheck(block->archivedText() == block->archivedValue().dump(),
                  "archive text is the dump of the archive");
        auto copy = BaseObject::objectWithArchive(block->archivedValue());
        fuzzCheck(copy && copy->isEqual(*block), "an archived block reads back equal");
    }
    return 0;
}
