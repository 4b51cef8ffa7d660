#pragma once

#include "Platform/Foundation/JSONView.h"
#include "Platform/Foundation/QVError.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

class DispatchQueue;
class ObjectCacheCoding;
class ObjectCacheDatabase;

inline constexpr const char* kObjectCacheErrorDomain = "com.quovana.platform.objectcache";
// A stored entry that could not be read back; it has been removed.
inline constexpr int64_t kObjectCacheCorruptEntryError = 1;
// The cache file could not be opened or used. A damaged one (found when opening or by any later
// call) is moved aside as "<name>.damaged" and a new one started, once per cache; the call then
// runs again on the new file. Otherwise the call keeps to the memory layer and the next one tries
// again.
inline constexpr int64_t kObjectCacheStorageError = 2;

// Archived objects under string keys: a memory layer that hands out the same instance for a key
// while anyone holds it, over a SQLite file of archives (JSON text). Every call, synchronous or
// not, runs in call order on the cache's serial queue, so a read sees every write made before it.
// A synchronous call runs on the calling thread (as a block of that queue); an asynchronous one
// decodes and writes archive text on the queue's own thread.
class ObjectCache : public std::enable_shared_from_this<ObjectCache> {
public:
    using Object = std::shared_ptr<ObjectCacheCoding>;
    // Rebuilds an object from its archive, read in place from the stored text; nullptr when the
    // archive is not one it can read.
    using Decoder = std::function<Object(JSONView archive)>;
    using ErrorHandler = std::function<void(const std::string& key, const QVError& error)>;

    // One object to store under a key.
    struct Entry {
        std::string key;
        // The instance the memory layer hands out for the key; a null one is skipped.
        Object object;
        // What the archive text is written from, on the cache's queue: for an object that may
        // change on its owner's thread meanwhile, its archive taken where it is owned
        // (ObjectCacheArchive). Without one, the object itself.
        std::shared_ptr<const ObjectCacheCoding> archiveSource = nullptr;
    };
    using Entries = std::vector<Entry>;
    // An entry of a synchronous write whose key and archive source stay the caller's: a list's
    // members are stored under the keys its head holds, not under copies of them.
    struct EntryView {
        std::string_view key;
        // The instance, which the caller holds through the write (a null one is skipped), and
        // the reference to it the memory layer takes over: made once, not copied again.
        const ObjectCacheCoding* object;
        std::weak_ptr<ObjectCacheCoding> reference;
        const ObjectCacheCoding* archiveSource = nullptr;

        // A view of an entry, which must outlive it.
        static EntryView of(const Entry& entry) {
            return {entry.key, entry.object.get(), entry.object, entry.archiveSource.get()};
        }
    };

    // The process's cache, in the application's caches folder.
    static std::shared_ptr<ObjectCache> shared();
    explicit ObjectCache(std::filesystem::path path);
    ~ObjectCache();
    ObjectCache(const ObjectCache&) = delete;
    ObjectCache& operator=(const ObjectCache&) = delete;

    Object objectForKey(const std::string& key, const Decoder& decoder);
    // One object per key, in order; nullptr where nothing (readable) is stored.
    std::vector<Object> objectsForKeys(const std::vector<std::string>& keys,
                                       const Decoder& decoder);
    // The object stored under the key; when there is none, `candidate` becomes the key's instance
    // in the memory layer (until a set writes it, the file keeps what it held) and is returned.
    // Two callers racing for one key thus end up with one instance.
    Object objectForKeyAdopting(const std::string& key, const Decoder& decoder, Object candidate);
    void setObjectForKey(Object object, const std::string& key);
    // Stores all entries at once, in order (a later entry for a key wins).
    void setObjects(const Entries& entries);
    // Takes the entries' references.
    void setObjects(std::span<EntryView> entries);
    void removeObjectForKey(const std::string& key);
    void removeAllObjects();

    // The asynchronous forms; their completions run on the cache's queue.
    void objectForKeyAsync(std::string key, Decoder decoder,
                           std::function<void(Object)> completion);
    void objectForKeyAdoptingAsync(std::string key, Decoder decoder, Object candidate,
                                   std::function<void(Object)> completion);
    // Writes that wait behind earlier work go to the file together, in one transaction; each
    // completion still runs after its entries are written, in call order.
    void setObjectsAsync(Entries entries, std::function<void()> completion);
    void removeObjectForKeyAsync(std::string key, std::function<void()> completion);

    // Receives, on the cache's queue, the key and error of each entry dropped as unreadable and
    // of each failed write. Without a handler a line goes to standard error (key and code only).
    void setErrorHandler(ErrorHandler handler);

private:
    using Slot = std::weak_ptr<ObjectCacheCoding>;
    // Looks keys up as views, so a borrowed key is not copied to be found.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    struct WriteBatch {
        Entries entries;
        std::vector<std::function<void()>> completions;
    };

    // Any call but an asynchronous write ends the batch still open, so calls keep their order.
    void closeWriteBatch();
    void runWriteBatch(const std::shared_ptr<WriteBatch>& batch);
    void runSync(const std::function<void()>& block);
    std::vector<Object> read(const std::vector<std::string>& keys, const Decoder& decoder);
    Object adopt(const std::string& key, const Decoder& decoder, Object candidate);
    void write(std::span<EntryView> entries);
    void remember(std::string_view key, Slot reference);
    // The key's held instance, if any; otherwise `object`, now remembered. `slot` is the key's
    // slot in memory_ when the caller has it, else nullptr.
    Object rememberUnlessHeld(const std::string& key, Slot* slot, const Object& object);
    void sweepWhenGrown();
    ObjectCacheDatabase* database();
    // Runs `operation` on the disk layer, if there is one, and returns its error.
    std::optional<QVError>
    onDisk(const std::function<std::optional<QVError>(ObjectCacheDatabase&)>& operation);
    // False when the error is no sign of a damaged file or a damaged file was replaced before.
    bool replaceDamagedDatabase(const QVError& error);
    void report(const std::string& key, QVError error);

    std::filesystem::path path_;
    std::shared_ptr<DispatchQueue> queue_;
    std::mutex batchMutex_;
    // The asynchronous write still open to later ones; guarded by batchMutex_.
    std::shared_ptr<WriteBatch> openWriteBatch_;
    // Everything below is touched on queue_ only.
    std::unique_ptr<ObjectCacheDatabase> database_;
    bool replacedDamagedDatabase_ = false;
    std::unordered_map<std::string, Slot, KeyHash, std::equal_to<>> memory_;
    // Counts entries erased from memory_: a slot held across a call that may erase is only used
    // while this is unchanged.
    uint64_t memoryErasures_ = 0;
    size_t pruneAt_;
    ErrorHandler errorHandler_;
};

} // namespace platform
