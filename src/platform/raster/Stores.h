#pragma once
// What the drawing surface keeps from one paint to the next: every store's byte budget,
// here in one place, the stores themselves, one way to empty them all, and the memory of
// what was drawn lately, so that a picture is kept only once its content comes again.
#include <QHash>
#include <QtGlobal>
#include <cstddef>
#include <vector>

namespace orsolan::raster {

// Bytes each store may hold. Together they stay well within what a teaching program
// may keep for speed; what does not fit is made again or drawn the plain way.
inline constexpr qsizetype kOvalMaskBytes = 6 << 20;       // coverage masks of small ovals
inline constexpr qsizetype kPaintedOvalBytes = 3 << 20;    // those masks in a colour
inline constexpr qsizetype kLinePictureBytes = 6 << 20;    // pictures of grids and ticks
inline constexpr qsizetype kTextImageBytes = 3 << 20;      // texts' inked pixels
inline constexpr qsizetype kTextLayoutBytes = 1 << 20;     // texts' laid-out glyphs
inline constexpr qsizetype kFontBytes = 256 << 10;         // fonts made, with their ascents
inline constexpr qsizetype kAdvanceBytes = 256 << 10;      // texts' advances
inline constexpr qsizetype kInkProbeBytes = 64 << 10;      // whether widgets ink as images do
// A layer of coverage is kept for the next paint up to this size; one that a paint needed
// larger is let go once blended.
inline constexpr std::size_t kKeptLayerBytes = 4 << 20;
// The keys of what was drawn lately, to tell what comes again.
inline constexpr std::size_t kTextsSeenBytes = 128 << 10;
inline constexpr std::size_t kLineRunsSeenBytes = 8 << 10;
inline constexpr std::size_t kOvalsSeenBytes = 8 << 10;
// All of them together: what the stores may hold between paints at the most.
inline constexpr std::size_t kStoredBytesAtMost =
    std::size_t{kOvalMaskBytes + kPaintedOvalBytes + kLinePictureBytes + kTextImageBytes + kTextLayoutBytes +
                kFontBytes + kAdvanceBytes + kInkProbeBytes} +
    2 * kKeptLayerBytes + kTextsSeenBytes + kLineRunsSeenBytes + kOvalsSeenBytes;

// Registers a store: its emptying, called by EmptyStores() and at the application's
// clean-up, so that nothing kept outlives Qt's font and image systems, and the bytes it
// holds.
void AddStore(void (*empty)(), std::size_t (*bytes)());

// Empties every store and hands the memory they held back to the system.
void EmptyStores();

// The bytes all stores hold now.
std::size_t StoredBytes();

// Hands memory freed lately back to the system, after letting go of a large layer.
void ReturnFreedMemory();

// A store kept for the application, made on first use. The store itself is never
// destroyed, so that clean-up finds it whether the application goes before or after the
// program's other statics. Stores are only used on the application's thread.
template <class Store, auto... Args>
Store& ApplicationStore() {
  static Store* const store = [] {
    AddStore([] { store->clear(); },
             [] {
               if constexpr (requires { store->Bytes(); }) {
                 return static_cast<std::size_t>(store->Bytes());
               } else {
                 return static_cast<std::size_t>(store->totalCost());  // a QCache costed in bytes
               }
             });
    return new Store(Args...);
  }();
  return *store;
}

// Counts a paint of the fast way: a new paint has begun.
void NewPaint();

// The keys of the content drawn lately, as many as `bytes` hold, each with the paint that
// drew it last: content is worth keeping a picture of only once it comes again in the
// same paint or the next one, since a picture costs more to make than one plain drawing,
// and in a drag most content is new at every paint or comes back only now and then.
class SeenLately {
 public:
  static constexpr std::size_t kBytesPerKey = 48;  // in the ring and the table
  explicit SeenLately(std::size_t bytes) : capacity_(bytes / kBytesPerKey) {}
  // Whether `key` was drawn in this paint or the one before; it is drawn in this one.
  bool Again(std::size_t key);
  std::size_t Bytes() const { return ring_.capacity() * kBytesPerKey; }
  void clear();

 private:
  std::size_t capacity_;
  QHash<std::size_t, quint64> seen_;  // the paint that drew each key last
  std::vector<std::size_t> ring_;     // the keys in the order first seen, the oldest at next_
  std::size_t next_ = 0;
};

}  // namespace orsolan::raster
