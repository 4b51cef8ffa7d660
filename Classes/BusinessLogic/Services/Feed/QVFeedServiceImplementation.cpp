/*
 * Requests one page of the feed and turns the answer into blocks plus the paging that asks for the
 * following page.
 */
#include "Classes/BusinessLogic/Services/Feed/QVFeedServiceImplementation.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/BusinessLogic/Requests/Requests/Feed/QVFeedRequest.h"

void QVFeedServiceImplementation::feedWithPagingCompletion(const QVFeedPaging& paging,
                                                           FeedCompletion completion) {
    // Worked out now, since paging is a reference that may be gone when the answer arrives.
    const bool isFirstPage = paging.sequenceNumber == 0;
    auto request = this->request<QVFeedRequest>();
    request->perform(
        [&](QVFeedRequestParameters& parameters) {
            // Number 0 means no page yet, so the parameter stays unset; 40 would be sent as 40.
            if (!isFirstPage) parameters.lastSequenceNumber = paging.sequenceNumber;
            parameters.limit = paging.limit;
            parameters.defaultStream = paging.isDefault;
            parameters.testMode = testMode_;
        },
        [request, isFirstPage, limit = paging.limit,
         report = networkRequestActionReporter(QVNetworkRequestActionTypeFeed),
         done = std::move(completion).block()](Blocks blocks, uint64_t sequenceNumber,
                                               bool isDefault, std::optional<QVError> error) {
            if (error) {
                done(std::nullopt, std::nullopt, isFirstPage, std::move(error));
                return;
            }
            // Only successful requests are reported.
            report(*request);
            // The limit is the one asked for, carried over so that the following page has the same
            // size.
            done(std::move(blocks), QVFeedPaging{sequenceNumber, limit, isDefault}, isFirstPage,
                 std::nullopt);
        });
}
