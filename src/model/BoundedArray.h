#pragma once
// Fixed-size arrays indexed from 0 to an upper bound in every dimension, with the call
// syntax a(i) / a(i, j, k) for reading and writing. An index outside the bounds never
// touches memory outside the array: reading there gives a zero value, and a write
// there lands in a scratch cell that the next out-of-bounds access clears again.
#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <vector>

#include "model/Numeric.h"

namespace orsolan {

template <typename T, Integer... Upper>
class BoundedArray {
  static_assert(sizeof...(Upper) > 0, "an array has at least one dimension");
  static_assert(((Upper >= 0) && ...), "upper bounds are not negative");

 public:
  static constexpr std::size_t kRank = sizeof...(Upper);
  static constexpr std::array<Integer, kRank> kUpper{Upper...};
  static constexpr std::size_t kCells = (static_cast<std::size_t>(Upper + 1) * ...);

  // Created at full size, every element zero (or empty); never resized afterwards.
  BoundedArray() : cells_(kCells) {}

  template <std::integral... I>
    requires(sizeof...(I) == kRank)
  static constexpr bool Contains(I... index) {
    return Offset(static_cast<Integer>(index)...).has_value();
  }

  template <std::integral... I>
    requires(sizeof...(I) == kRank)
  T& operator()(I... index) {
    if (const auto at = Offset(static_cast<Integer>(index)...)) return cells_[*at];
    sink_ = T{};
    return sink_;
  }

  template <std::integral... I>
    requires(sizeof...(I) == kRank)
  const T& operator()(I... index) const {
    if (const auto at = Offset(static_cast<Integer>(index)...)) return cells_[*at];
    return kZero;
  }

 private:
  template <std::same_as<Integer>... I>
  static constexpr std::optional<std::size_t> Offset(I... index) {
    const std::array<Integer, kRank> at{index...};
    std::size_t offset = 0;
    for (std::size_t d = 0; d < kRank; ++d) {
      if (at[d] < 0 || at[d] > kUpper[d]) return std::nullopt;
      offset = offset * static_cast<std::size_t>(kUpper[d] + 1) + static_cast<std::size_t>(at[d]);
    }
    return offset;
  }

  inline static const T kZero{};
  std::vector<T> cells_;
  T sink_{};
};

}  // namespace orsolan
