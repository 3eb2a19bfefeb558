#pragma once
// Shared test helpers: a model opened as the main window opens it, and a tolerance for
// values the reference tables give to a number of decimals.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "model/AtmosphereModel.h"

namespace orsolan::test {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();

// Half a unit in the last decimal given: a value tabled as 5.339 lies within 0.0005.
inline double Decimals(int n) { return 0.5 * std::pow(10.0, -n) + 1e-12; }

// A value computed from an opened model, with its tabled reference.
struct Reference {
  std::string what;
  std::function<double(AtmosphereModel&)> compute;
  double expected;
  double tolerance;
};

class OpenedModel : public ::testing::Test {
 protected:
  void SetUp() override { m.OpenModel(); }

  void ExpectReferences(const std::vector<Reference>& table) {
    for (const Reference& r : table) EXPECT_NEAR(r.compute(m), r.expected, r.tolerance) << r.what;
  }

  // Every cell of the fifteen pressure-indexed arrays, in one vector, to compare states.
  std::vector<double> PressureCells() const {
    std::vector<double> cells;
    for (const auto* a : {&m.pP, &m.pT, &m.pTd, &m.pTv, &m.pW, &m.pE, &m.pZ, &m.pTdry, &m.pRH, &m.pD,
                          &m.eT, &m.eD, &m.eP, &m.eZ, &m.pB}) {
      for (Integer i = 0; i <= AtmosphereModel::kTopCell; ++i) cells.push_back((*a)(i));
    }
    return cells;
  }

  AtmosphereModel m;
};

// Equality that treats two NaNs as equal, for comparing whole array states.
inline bool SameCells(const std::vector<double>& a, const std::vector<double>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!(a[i] == b[i] || (std::isnan(a[i]) && std::isnan(b[i])))) return false;
  }
  return true;
}

}  // namespace orsolan::test
