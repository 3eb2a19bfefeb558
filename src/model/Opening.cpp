// The values the main window gives the model when it opens.
#include <cmath>

#include "model/AtmosphereModel.h"

namespace orsolan {

// Runs first in OpenModel, because LoadAtmosphericProfileData subtracts Tk to turn the reference
// temperatures from K to ºC.
void AtmosphereModel::SetPhysicalValues() {
  gravity = 9.8076;
  Tk = 273.15;
  tLapse = 9.749105367793241;     // gravity / 1.006, ºC per km
  tdLapse = 1.7491053677932413;   // tLapse - 8
  Rd = 287.053;
  Rv = 461.5;
  epsilonGG = 0.622;
  epsilonGkG = 622;
  Cpd = 1004;
  Lv = 2501000;
  En = 2.718281828;
}

// A multiplier that turns a natural log into a base-10 one: std::log(100) * cLog10 gives 2.
void AtmosphereModel::SetLog10() { cLog10 = 1 / std::log(10.0); }

void AtmosphereModel::FillParcelPressureIndex() {
  for (Integer i = 55; i <= kTopCell; ++i) pP(i) = static_cast<double>(i);
}

void AtmosphereModel::FillSoundingPressureIndex() {
  for (Integer j = 0; j <= kTopCell; ++j) eP(j) = static_cast<double>(j);
}

void AtmosphereModel::SetMathValues() {
  Pi = 3.141592654;
  DtR = Pi / 180;
}

void AtmosphereModel::OpenModel() {
  SetPhysicalValues();
  SetLog10();
  FillParcelPressureIndex();
  LoadAtmosphericProfileData();
  FillSoundingPressureIndex();
  // Needs the loaded soundings and the eP cells filled just above. It resamples profile 1, whose
  // 1013 mb surface becomes iSfcP when its walk fits the arrays.
  ConvertAtmProfileToPressureLevels(1);
  SetMathValues();
}

}  // namespace orsolan
