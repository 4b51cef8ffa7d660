#pragma once

#include "Platform/Foundation/QVError.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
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
class ObjectCache : public std::enable_shared_from_this<ObjectCache> {
public:
    using Object = std::shared_ptr<ObjectCacheCoding>;
    // Rebuilds an object from its archive; nullptr when the archive is not one it can read.
    using Decoder = std::function<Object(const nlohmann::json& archive)>;
    using Entries = std::vector<std::pair<std::string, Object>>;
    using ErrorHandler = std::function<void(const std::string& key, const QVError& error)>;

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
    void setObjectForKey(Object object, const std::string& key);
    // Stores all entries at once, in order (a later entry for a key wins); null objects are
    // skipped.
    void setObjects(const Entries& entries);
    void removeObjectForKey(const std::string& key);
    void removeAllObjects();

    // The asynchronous forms; their completions run on the cache's queue.
    void objectForKeyAsync(std::string key, Decoder decoder,
                           std::function<void(Object)> completion);
    void setObjectForKeyAsync(Object object, std::string key,
                              std::function<void(Object)> completion);
    void removeObjectForKeyAsync(std::string key, std::function<void()> completion);

    // Receives, on the cache's queue, the key and error of each entry dropped as unreadable and
    // of each failed write. Without a handler a line goes to standard error (key and code only).
    void setErrorHandler(ErrorHandler handler);

private:
    using Archives = std::vector<std::pair<std::string, std::string>>;

    void runSync(const std::function<void()>& block);
    static Archives archive(const Entries& entries);
    std::vector<Object> read(const std::vector<std::string>& keys, const Decoder& decoder);
    void write(const Entries& entries, const Archives& archives);
    void remember(const std::string& key, const Object& object);
    ObjectCacheDatabase* database();
    // Runs `operation` on the disk layer, if there is one, and returns its error.
    std::optional<QVError>
    onDisk(const std::function<std::optional<QVError>(ObjectCacheDatabase&)>& operation);
    // False when the error is no sign of a damaged file or a damaged file was replaced before.
    bool replaceDamagedDatabase(const QVError& error);
    void report(const std::string& key, QVError error);

    std::filesystem::path path_;
    std::shared_ptr<DispatchQueue> queue_;
    // Everything below is touched on queue_ only.
    std::unique_ptr<ObjectCacheDatabase> database_;
    bool replacedDamagedDatabase_ = false;
    std::unordered_map<std::string, std::weak_ptr<ObjectCacheCoding>> memory_;
    size_t pruneAt_;
    ErrorHandler errorHandler_;
};

} // namespace platform
