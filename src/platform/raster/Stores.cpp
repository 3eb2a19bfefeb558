#include "platform/raster/Stores.h"

#include <QCoreApplication>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace orsolan::raster {
namespace {

std::vector<void (*)()>& Emptiers() {
  static auto* const emptiers = new std::vector<void (*)()>;
  return *emptiers;
}

}  // namespace

void AddStore(void (*empty)()) {
  Emptiers().push_back(empty);
  qAddPostRoutine(empty);
}

void EmptyStores() {
  for (void (*empty)() : Emptiers()) empty();
  ReturnFreedMemory();
}

void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

bool SeenLately::Again(std::size_t key) {
  if (seen_.contains(key)) return true;
  if (ring_.empty()) return false;
  if (count_ == ring_.size()) {
    seen_.remove(ring_[next_]);
  } else {
    ++count_;
  }
  ring_[next_] = key;
  next_ = (next_ + 1) % ring_.size();
  seen_.insert(key);
  return false;
}

void SeenLately::clear() {
  seen_.clear();
  next_ = 0;
  count_ = 0;
}

}  // namespace orsolan::raster
