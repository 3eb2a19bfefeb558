#include "platform/raster/Stores.h"

#include <QCoreApplication>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace orsolan::raster {
namespace {

struct Store {
  void (*empty)();
  std::size_t (*bytes)();
};

std::vector<Store>& Stores() {
  static auto* const stores = new std::vector<Store>;
  return *stores;
}

}  // namespace

void AddStore(void (*empty)(), std::size_t (*bytes)()) {
  Stores().push_back({empty, bytes});
  qAddPostRoutine(empty);
}

void EmptyStores() {
  for (const Store& store : Stores()) store.empty();
  ReturnFreedMemory();
}

std::size_t StoredBytes() {
  std::size_t bytes = 0;
  for (const Store& store : Stores()) bytes += store.bytes();
  return bytes;
}

void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

bool SeenLately::Again(std::size_t key) {
  if (seen_.contains(key)) return true;
  if (capacity_ == 0) return false;
  if (ring_.size() < capacity_) {
    ring_.reserve(capacity_);
    ring_.push_back(key);
  } else {
    seen_.remove(ring_[next_]);
    ring_[next_] = key;
    next_ = (next_ + 1) % capacity_;
  }
  seen_.insert(key);
  return false;
}

void SeenLately::clear() {
  QSet<std::size_t>().swap(seen_);
  std::vector<std::size_t>().swap(ring_);
  next_ = 0;
}

}  // namespace orsolan::raster
