// Timings of the model's heaviest routines, each as one user action runs it.
#include <benchmark/benchmark.h>

#include <memory>

#include "model/AtmosphereModel.h"

namespace {

using orsolan::AtmosphereModel;
using orsolan::Integer;

std::unique_ptr<AtmosphereModel> OpenedModel() {
  auto model = std::make_unique<AtmosphereModel>();
  model->OpenModel();
  return model;
}

// Loading the seven soundings and resampling each to whole-millibar levels.
void LoadAndResampleAllSoundings(benchmark::State& state) {
  auto m = OpenedModel();
  for (auto _ : state) {
    m->LoadAtmosphericProfileData();
    for (Integer p = 1; p <= m->nProfiles; ++p) m->ConvertAtmProfileToPressureLevels(p);
    benchmark::DoNotOptimize(m->eT(500));
  }
}
BENCHMARK(LoadAndResampleAllSoundings);

// The Buoyancy tab's work per slider move: one ascent from 1013 to 59 mb and its
// buoyancy profile against the standard atmosphere.
void ParcelAscentWithBuoyancy(benchmark::State& state) {
  auto m = OpenedModel();
  m->ConvertAtmProfileToPressureLevels(1);
  for (auto _ : state) {
    m->CalculateParcelAscent(1013, 15.05, 10, 59);
    m->CalculateBuoyancyProfile(1, 59);
    benchmark::DoNotOptimize(m->pB(59));
  }
}
BENCHMARK(ParcelAscentWithBuoyancy);

// One repaint of the circulation diagram: the wind of each of the 18 latitude bands.
void WindAcrossLatitudeBands(benchmark::State& state) {
  auto m = OpenedModel();
  m->Cd = 0.02;
  for (auto _ : state) {
    for (Integer band = 1; band <= 18; ++band) {
      const double latitude = 85 - 10 * static_cast<double>(band - 1);
      const double gradient = 0.3 + 1.5 * static_cast<double>(band - 1) / 17;
      m->CalculateWind(latitude, 1, 1000, gradient, 0, 0);
      benchmark::DoNotOptimize(m->CalculateTheta(m->Ufinal, m->Vfinal));
    }
  }
}
BENCHMARK(WindAcrossLatitudeBands);

}  // namespace

BENCHMARK_MAIN();
