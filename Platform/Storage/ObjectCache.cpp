/*
 * Keeps objects by key in two layers: weak references in memory, which share an instance while
 * someone holds it, and archived text in a SQLite file. Both layers are used on one serial queue,
 * reached through runSync() or by queued blocks that keep the cache alive. Reads try memory, then
 * decode from disk and remember the result; writes update memory first, then disk. Asynchronous
 * writes gather in a batch that any other operation closes, which keeps their order. Storage
 * failures go to report(), not to the caller, and a damaged file is replaced once.
 */
#include "Platform/Storage/ObjectCache.h"

#include "Platform/Foundation/ApplicationFolders.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/JSONDocument.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/Storage/Database.h"
#include "Platform/Storage/ObjectCacheCoding.h"
#include "Platform/Storage/ObjectCacheDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {

// Expired memory entries are swept when the map outgrows twice its size after the last sweep.
constexpr size_t kMinimumPruneSize = 1024;

std::vector<ObjectCache::EntryView> views(const ObjectCache::Entries& entries) {
    std::vector<ObjectCache::EntryView> views;
    views.reserve(entries.size());
    for (const auto& entry : entries)
        views.push_back(ObjectCache::EntryView::of(entry));
    return views;
}

QVError cacheError(int64_t code, const std::string& reason) {
    return {kObjectCacheErrorDomain, code, {{kQVLocalizedDescriptionKey, reason}}};
}

} // namespace

std::shared_ptr<ObjectCache> ObjectCache::shared() {
    // The pointer is allocated and never deleted, so no static destructor takes the cache down at
    // exit.
    static auto* cache = new std::shared_ptr<ObjectCache>(
        std::make_shared<ObjectCache>(ApplicationFolders::caches() / "ObjectCache.sqlite"));
    return *cache;
}

// The file is not touched here; database() opens it at first use, on the queue.
ObjectCache::ObjectCache(std::filesystem::path path)
    : path_(std::move(path)), queue_(DispatchQueue::makeSerial("com.quovana.objectcache")),
      pruneAt_(kMinimumPruneSize) {}

ObjectCache::~ObjectCache() = default;

ObjectCache::Object ObjectCache::objectForKey(const std::string& key, const Decoder& decoder) {
    // read() returns one slot for each key, null when nothing was found, so front() is valid.
    return objectsForKeys({key}, decoder).front();
}

std::vector<ObjectCache::Object> ObjectCache::objectsForKeys(const std::vector<std::string>& keys,
                                                             const Decoder& decoder) {
    std::vector<Object> objects;
    runSync([&] { objects = read(keys, decoder); });
    return objects;
}

ObjectCache::Object ObjectCache::objectForKeyAdopting(const std::string& key,
                                                      const Decoder& decoder, Object candidate) {
    Object object;
    runSync([&] { object = adopt(key, decoder, std::move(candidate)); });
    return object;
}

void ObjectCache::setObjectForKey(Object object, const std::string& key) {
    setObjects({{key, std::move(object)}});
}

void ObjectCache::setObjects(const Entries& entries) {
    auto entryViews = views(entries);
    setObjects(entryViews);
}

// The entries are used up: write() moves the reference out of each one it stores.
void ObjectCache::setObjects(std::span<EntryView> entries) {
    runSync([&] { write(entries); });
}

void ObjectCache::removeObjectForKey(const std::string& key) {
    runSync([&] {
        // Counting erasures tells a read() further up the stack that the slot pointers it holds
        // may be gone.
        memoryErasures_ += memory_.erase(key);
        auto error = onDisk([&](ObjectCacheDatabase& disk) { return disk.removeValueForKey(key); });
        if (error) report(key, *error);
    });
}

void ObjectCache::removeAllObjects() {
    runSync([&] {
        memory_.clear();
        // Counted as one erasure whatever the map held; read() only asks whether the number has
        // changed.
        ++memoryErasures_;
        auto error = onDisk([](ObjectCacheDatabase& disk) { return disk.removeAllValues(); });
        if (error) report({}, *error);
    });
}

void ObjectCache::objectForKeyAsync(std::string key, Decoder decoder,
                                    std::function<void(Object)> completion) {
    // A write requested after this read must not join a batch queued before it, or the read would
    // see a later value. With set A, read, set B, the second write gets a batch of its own behind
    // the read.
    closeWriteBatch();
    queue_->async([self = shared_from_this(), key = std::move(key), decoder = std::move(decoder),
                   completion = std::move(completion)] {
        auto object = self->read({key}, decoder).front();
        if (completion) completion(std::move(object));
    });
}

void ObjectCache::objectForKeyAdoptingAsync(std::string key, Decoder decoder, Object candidate,
                                            std::function<void(Object)> completion) {
    closeWriteBatch();
    queue_->async([self = shared_from_this(), key = std::move(key), decoder = std::move(decoder),
                   candidate = std::move(candidate), completion = std::move(completion)]() mutable {
        auto object = self->adopt(key, decoder, std::move(candidate));
        if (completion) completion(std::move(object));
    });
}

void ObjectCache::setObjectsAsync(Entries entries, std::function<void()> completion) {
    std::lock_guard lock(batchMutex_);
    // The first write opens a batch and queues one block for it; writes that follow before the
    // block runs just add to it, so three calls in a row cost one pass over the disk. Adding
    // happens under the same lock that runWriteBatch() takes first, so a batch is never run half
    // filled.
    if (!openWriteBatch_) {
        openWriteBatch_ = std::make_shared<WriteBatch>();
        queue_->async(
            [self = shared_from_this(), batch = openWriteBatch_] { self->runWriteBatch(batch); });
    }
    auto& batch = *openWriteBatch_;
    batch.entries.insert(batch.entries.end(), std::make_move_iterator(entries.begin()),
                         std::make_move_iterator(entries.end()));
    if (completion) batch.completions.push_back(std::move(completion));
}

void ObjectCache::closeWriteBatch() {
    std::lock_guard lock(batchMutex_);
    openWriteBatch_.reset();
}

void ObjectCache::runWriteBatch(const std::shared_ptr<WriteBatch>& batch) {
    {
        std::lock_guard lock(batchMutex_);
        // Once the batch is no longer the open one, nobody can add to it, and it can be read
        // without the lock. The comparison matters because this batch may have been closed earlier
        // and a newer one opened since.
        if (openWriteBatch_ == batch) openWriteBatch_.reset();
    }
    auto entryViews = views(batch->entries);
    write(entryViews);
    // Completions run on the queue, in the order of their calls, after the write has been tried;
    // they are not told whether it succeeded.
    for (const auto& completion : batch->completions)
        completion();
}

void ObjectCache::removeObjectForKeyAsync(std::string key, std::function<void()> completion) {
    closeWriteBatch();
    queue_->async(
        [self = shared_from_this(), key = std::move(key), completion = std::move(completion)] {
            // Already on the queue, so runSync() inside runs its block directly.
            self->removeObjectForKey(key);
            if (completion) completion();
        });
}

void ObjectCache::setErrorHandler(ErrorHandler handler) {
    // Set on the queue because report() reads the handler there, so the two never overlap.
    runSync([&] { errorHandler_ = std::move(handler); });
}

// Waits until the block has run on the queue. A caller already on the queue, such as a decoder,
// completion or error handler, runs it at once, since waiting for its own serial queue would never
// end. Closing the batch first keeps later asynchronous writes behind this block.
void ObjectCache::runSync(const std::function<void()>& block) {
    closeWriteBatch();
    if (queue_->isCurrent()) {
        block();
    } else {
        queue_->sync(block);
    }
}

// Answers from memory where it can and fetches the rest from disk in one operation. The result
// lines up with `keys`; a key that is missing or cannot be decoded leaves null. Decoders and the
// error handler run on the queue in the middle of this and may call back into the cache.
std::vector<ObjectCache::Object> ObjectCache::read(const std::vector<std::string>& keys,
                                                   const Decoder& decoder) {
    QV_ASSERT_ON_QUEUE(queue_);
    std::vector<Object> objects(keys.size());
    std::vector<std::string_view> coldKeys;
    std::vector<size_t> coldIndexes;
    // The memory slot of each cold key that has one, so that it is not looked up again.
    std::vector<Slot*> coldSlots;
    for (size_t i = 0; i < keys.size(); ++i) {
        Slot* slot = nullptr;
        if (auto found = memory_.find(keys[i]); found != memory_.end()) {
            // An expired reference gives null, so the key counts as cold, but its slot is kept for
            // refilling.
            objects[i] = found->second.lock();
            slot = &found->second;
        }
        if (!objects[i]) {
            // A list's members are mostly cold together: room for the rest at once, rather than
            // growing; a read of held objects makes none.
            if (coldKeys.empty()) {
                coldKeys.reserve(keys.size() - i);
                coldIndexes.reserve(keys.size() - i);
                coldSlots.reserve(keys.size() - i);
            }
            coldKeys.push_back(keys[i]);
            coldIndexes.push_back(i);
            coldSlots.push_back(slot);
        }
    }
    // Taken before any decoder can run; an equal count later shows that the slot pointers still
    // hold.
    const uint64_t erasures = memoryErasures_;
    // When every object is held, the database is not even opened.
    if (coldKeys.empty()) return objects;
    // Each archive is parsed where SQLite holds it, without a copy of its own.
    std::vector<size_t> unreadable;
    auto error = onDisk([&](ObjectCacheDatabase& disk) {
        // A run again on a replaced file keeps nothing of the damaged one.
        unreadable.clear();
        for (size_t index : coldIndexes)
            objects[index] = nullptr;
        // `cold` counts within coldKeys, and coldIndexes leads back to the caller's order: for
        // keys a, b, c with b held, cold 1 is c and fills objects[2].
        return disk.readValuesForKeys(coldKeys, [&](size_t cold, std::string_view text) {
            Object object;
            if (auto archive = JSONDocument::parse(text)) object = decoder(archive->root());
            if (!object) unreadable.push_back(cold);
            objects[coldIndexes[cold]] = std::move(object);
        });
    });
    if (error) report(keys[coldIndexes.front()], *error);
    // Reported in the order asked, however the file handed them out.
    std::sort(unreadable.begin(), unreadable.end());
    // A key asked for twice gets one instance. A slot found above is gone once anything has been
    // erased from the memory layer since (a sweep, or a decoder or handler that called back).
    for (size_t cold = 0; cold < coldIndexes.size(); ++cold) {
        const size_t index = coldIndexes[cold];
        if (!objects[index]) continue;
        // Compared anew for each key, because remembering one object can set off a sweep that
        // erases slots of the next.
        Slot* slot = memoryErasures_ == erasures ? coldSlots[cold] : nullptr;
        // If the same key was decoded twice, the first turn stores its instance and the second
        // gets that one back, dropping its own.
        objects[index] = rememberUnlessHeld(keys[index], slot, objects[index]);
    }
    for (size_t cold : unreadable) {
        const auto& key = keys[coldIndexes[cold]];
        // Dropping the row makes the next read a plain miss instead of another failed decode.
        auto failed =
            onDisk([&](ObjectCacheDatabase& disk) { return disk.removeValueForKey(key); });
        if (failed) report(key, *failed);
        report(key, cacheError(kObjectCacheCorruptEntryError, "unreadable cache entry dropped"));
    }
    return objects;
}

// An object already in memory or on disk wins over the candidate. Otherwise the candidate is only
// remembered in memory, not written to disk; a null candidate is returned without being
// remembered.
ObjectCache::Object ObjectCache::adopt(const std::string& key, const Decoder& decoder,
                                       Object candidate) {
    if (auto stored = read({key}, decoder).front()) return stored;
    if (candidate) remember(key, candidate);
    return candidate;
}

void ObjectCache::write(std::span<EntryView> entries) {
    QV_ASSERT_ON_QUEUE(queue_);
    std::vector<std::string_view> keys;
    std::vector<const ObjectCacheCoding*> sources;
    keys.reserve(entries.size());
    sources.reserve(entries.size());
    for (auto& entry : entries) {
        // Entries without an object are skipped in both lists, so the index passed to the writer
        // below counts stored entries, not the caller's.
        if (!entry.object) continue;
        // Memory is updated before the disk, so a failed disk write still lets readers find the
        // object while someone holds it.
        remember(entry.key, std::move(entry.reference));
        keys.push_back(entry.key);
        sources.push_back(entry.archiveSource ? entry.archiveSource : entry.object);
    }
    // Each archive is written as its row is inserted, into one buffer.
    auto error = onDisk([&](ObjectCacheDatabase& disk) {
        return disk.setValues(keys, [&](size_t index, std::string& text) {
            sources[index]->writeArchivedText(text);
        });
    });
    if (error) report(keys.empty() ? std::string() : std::string(keys.front()), *error);
}

// Replaces whatever the key referred to, even a living object, whereas rememberUnlessHeld()
// prefers the living one. Overwriting in place erases nothing, so slot pointers stay good and no
// sweep is needed.
void ObjectCache::remember(std::string_view key, Slot reference) {
    QV_ASSERT_ON_QUEUE(queue_);
    if (auto found = memory_.find(key); found != memory_.end()) {
        found->second = std::move(reference);
        return;
    }
    memory_.emplace(std::string(key), std::move(reference));
    sweepWhenGrown();
}

// Returns the instance the caller should use: the one still alive in the slot, or else `object`,
// which then takes the slot. A null `slot` means its place is not known and the key is looked up.
ObjectCache::Object ObjectCache::rememberUnlessHeld(const std::string& key, Slot* slot,
                                                    const Object& object) {
    QV_ASSERT_ON_QUEUE(queue_);
    if (!slot) {
        auto [found, added] = memory_.try_emplace(key, object);
        if (added) {
            // The new entry survives this sweep because the caller still holds `object`.
            sweepWhenGrown();
            return object;
        }
        slot = &found->second;
    }
    if (auto held = slot->lock()) return held;
    *slot = object;
    sweepWhenGrown();
    return object;
}

void ObjectCache::sweepWhenGrown() {
    if (memory_.size() < pruneAt_) return;
    memoryErasures_ +=
        std::erase_if(memory_, [](const auto& entry) { return entry.second.expired(); });
    // The limit follows the survivors: 700 left set the next sweep at 1400 entries, while 100 left
    // keep it at 1024. Doubling spreads the cost of a full pass over many insertions.
    pruneAt_ = std::max(kMinimumPruneSize, memory_.size() * 2);
}

// Opens the file on first use and keeps the connection. Null means there is no disk layer for this
// call, and callers carry on with memory alone.
ObjectCacheDatabase* ObjectCache::database() {
    QV_ASSERT_ON_QUEUE(queue_);
    if (database_) return database_.get();
    std::optional<QVError> error;
    database_ = ObjectCacheDatabase::open(path_, error);
    if (database_) return database_.get();
    // Any failure but a damaged file leaves the file alone, and the next call tries again.
    if (!error || !replaceDamagedDatabase(*error)) {
        report({},
               cacheError(kObjectCacheStorageError, error ? error->localizedDescription() : ""));
        return nullptr;
    }
    error.reset();
    database_ = ObjectCacheDatabase::open(path_, error);
    return database_.get();
}

// Runs an operation on the database, and once more on a fresh file if the first run found the old
// one damaged. An operation must therefore be able to start over from nothing. Having no database
// gives no error here.
std::optional<QVError>
ObjectCache::onDisk(const std::function<std::optional<QVError>(ObjectCacheDatabase&)>& operation) {
    auto* disk = database();
    if (!disk) return std::nullopt;
    auto error = operation(*disk);
    if (!error || !replaceDamagedDatabase(*error)) return error;
    disk = database();
    return disk ? operation(*disk) : std::nullopt;
}

bool ObjectCache::replaceDamagedDatabase(const QVError& error) {
    // The low byte of an extended code is its primary code: 267, a form of SQLITE_CORRUPT, gives
    // 11. The domain is checked as well, since another domain's numbers could look the same.
    const int64_t primaryCode = error.code & 0xff;
    if (error.domain != kDatabaseErrorDomain ||
        (primaryCode != SQLITE_NOTADB && primaryCode != SQLITE_CORRUPT) || replacedDamagedDatabase_)
        return false;
    // One replacement per cache object; damage found after that is handled as an ordinary error,
    // so a failing disk cannot cause endless replacements.
    replacedDamagedDatabase_ = true;
    // The connection must be closed before its files are renamed.
    database_.reset();
    // Kept for a look at what went wrong, in place of an earlier damaged copy; a cache holds
    // nothing the server cannot send again.
    const std::string aside = path_.string() + ".damaged";
    std::error_code ignored;
    // The side files belong to the main file and must not be left beside the new database. An
    // older copy is removed even when there is nothing to move in its place, so the files set
    // aside come from one database; missing files are passed over.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(aside + suffix, ignored);
        std::filesystem::rename(path_.string() + suffix, aside + suffix, ignored);
    }
    report({}, cacheError(kObjectCacheStorageError,
                          error.localizedDescription() +
                              "; the damaged cache file was moved aside and a new one started"));
    return true;
}

void ObjectCache::report(const std::string& key, QVError error) {
    QV_ASSERT_ON_QUEUE(queue_);
    if (errorHandler_) {
        // The handler runs on the queue in the middle of an operation. It may call the cache's
        // synchronous methods, which then run at once, but a slow handler holds up all queued
        // work.
        errorHandler_(key, error);
        return;
    }
    std::fprintf(stderr, "ObjectCache: %s %lld for key \"%s\"\n", error.domain.c_str(),
                 static_cast<long long>(error.code), key.c_str());
}

} // namespace platform
