#pragma once
// What the drawing surface keeps from one paint to the next: every store's byte budget,
// here in one place, the stores themselves, one way to empty them all, and the memory of
// what was drawn lately, so that a picture is kept only once its content comes again.
#include <QSet>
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

// Registers a store's emptying, called by EmptyStores() and at the application's
// clean-up, so that nothing kept outlives Qt's font and image systems.
void AddStore(void (*empty)());

// Empties every store and hands the memory they held back to the system.
void EmptyStores();

// Hands memory freed lately back to the system, after letting go of a large layer.
void ReturnFreedMemory();

// A store kept for the application, made on first use. The store itself is never
// destroyed, so that clean-up finds it whether the application goes before or after the
// program's other statics. Stores are only used on the application's thread.
template <class Store, auto... Args>
Store& ApplicationStore() {
  static Store* const store = [] {
    AddStore([] { store->clear(); });
    return new Store(Args...);
  }();
  return *store;
}

// The keys of the content drawn lately, `capacity` of them at most: content is worth
// keeping a picture of only once it comes again, since a picture costs more to make than
// one plain drawing, and in a drag most content is new at every paint.
class SeenLately {
 public:
  explicit SeenLately(std::size_t capacity) : ring_(capacity) {}
  // Whether `key` is among the keys seen lately; it is among them from now on.
  bool Again(std::size_t key);
  void clear();

 private:
  QSet<std::size_t> seen_;
  std::vector<std::size_t> ring_;  // the keys in the order seen, the oldest at next_
  std::size_t next_ = 0;
  std::size_t count_ = 0;
};

}  // namespace orsolan::raster
