/*
 * Holds the list of registered stores, each as an emptying function and a byte count, and empties
 * or sums them all. It also counts paints and remembers which content keys were drawn lately, in a
 * ring of fixed capacity.
 */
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
  // Made with new and never deleted, so the list is still there for clean-up routines run during
  // static destruction.
  static auto* const stores = new std::vector<Store>;
  return *stores;
}

quint64 gPaint = 0;  // the paints of the fast way so far

}  // namespace

void AddStore(void (*empty)(), std::size_t (*bytes)()) {
  Stores().push_back({empty, bytes});
  // Qt calls the emptying when the application object is destroyed.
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

void NewPaint() { ++gPaint; }

bool SeenLately::Again(std::size_t key) {
  if (const auto it = seen_.find(key); it != seen_.end()) {
    // The key is recent when it was last drawn in this paint or the one before. For example, drawn
    // at paint 7, it is recent when asked at 8 but not at 9.
    const bool recent = *it + 1 >= gPaint;
    *it = gPaint;
    return recent;
  }
  // Below 48 bytes nothing is kept and no key ever counts as seen again.
  if (capacity_ == 0) return false;
  if (ring_.size() < capacity_) {
    ring_.reserve(capacity_);
    ring_.push_back(key);
  } else {
    // With the ring full, the oldest key is forgotten and its slot takes the new key.
    seen_.remove(ring_[next_]);
    ring_[next_] = key;
    next_ = (next_ + 1) % capacity_;
  }
  seen_.insert(key, gPaint);
  return false;
}

void SeenLately::clear() {
  // Swapping with empty containers hands back their memory, not just their contents.
  QHash<std::size_t, quint64>().swap(seen_);
  std::vector<std::size_t>().swap(ring_);
  next_ = 0;
}

}  // namespace orsolan::raster
