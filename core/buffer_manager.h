// BufferManager: a process-wide in-memory table from any key to any value.
//
// Keys are any hashable, equality-comparable value (string literals are kept
// as std::string); keys of different types never match. The table exists
// from start-up, is dropped when its last entry is removed and made again by
// the next write. Never persisted. Main thread only, no locks.
#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace Kelto {

class BufferKey {
 public:
  template <class K>
  BufferKey(K key)  // NOLINT: implicit, so any value reads as a key
      : BufferKey(Make(Normalize(std::move(key)))) {}

  bool operator==(const BufferKey& o) const {
    return type_ == o.type_ && hash_ == o.hash_ && equal_(value_.get(), o.value_.get());
  }
  size_t hash() const { return hash_; }

 private:
  template <class K>
  static auto Normalize(K key) {
    if constexpr (std::is_convertible_v<K, std::string_view> && !std::is_same_v<K, std::string>) {
      return std::string(std::string_view(key));
    } else {
      return key;
    }
  }
  struct Parts {
    std::type_index type;
    std::shared_ptr<const void> value;
    size_t hash;
    bool (*equal)(const void*, const void*);
  };
  template <class K>
  static Parts Make(K key) {
    size_t h = std::hash<K>{}(key);
    auto value = std::make_shared<const K>(std::move(key));
    return {typeid(K), value, h, [](const void* a, const void* b) {
              return *static_cast<const K*>(a) == *static_cast<const K*>(b);
            }};
  }
  explicit BufferKey(Parts p)
      : type_(p.type), value_(std::move(p.value)), hash_(p.hash), equal_(p.equal) {}

  std::type_index type_;
  std::shared_ptr<const void> value_;
  size_t hash_;
  bool (*equal_)(const void*, const void*);
};

struct BufferKeyHash {
  size_t operator()(const BufferKey& k) const { return k.hash(); }
};

class BufferManager {
 public:
  using Table = std::unordered_map<BufferKey, std::any, BufferKeyHash>;

  static void SetVar(const BufferKey& key, std::any value) {
    if (!buffer) buffer = std::make_unique<Table>();
    (*buffer)[key] = std::move(value);
  }
  // The stored value when there is one of exactly type T, else `defVar`.
  template <class T>
  static T GetVar(const BufferKey& key, T defVar = T{}) {
    if (!buffer) return defVar;
    auto it = buffer->find(key);
    if (it == buffer->end()) return defVar;
    if (const T* v = std::any_cast<T>(&it->second)) return *v;
    return defVar;
  }
  static void RemoveVar(const BufferKey& key) {
    if (!buffer) return;
    buffer->erase(key);
    if (buffer->empty()) buffer.reset();
  }
  static void Clear() { buffer.reset(); }

  static inline std::unique_ptr<Table> buffer = std::make_unique<Table>();
};

}  // namespace Kelto
