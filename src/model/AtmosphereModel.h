#pragma once
// The atmospheric model: the built-in soundings, their resampling to whole-millibar
// levels, the moist-air relations, the parcel ascent with its buoyancy, the surface
// wind and the arrow-head offsets. The main window derives from this class, so every
// property and routine keeps its name and is public. Routines that have no return value
// leave their results in properties, which the caller reads right after the call.
//
// Temperatures are in ºC (virtual temperature in K), pressures in mb, heights in km,
// mixing ratios in g/kg. Arithmetic is plain IEEE double: infinities and NaN pass
// through to the results. No routine reads or writes an array cell outside its bounds:
// a call whose arguments would lead there changes nothing.
#include <functional>
#include <optional>
#include <string>

#include "model/BoundedArray.h"
#include "model/Numeric.h"

namespace orsolan {

class AtmosphereModel {
 public:
  static constexpr Integer kMaxProfiles = 20;
  static constexpr Integer kMaxLevels = 110;
  static constexpr Integer kVariables = 8;
  static constexpr Integer kTopCell = 1020;  // pressure-indexed arrays hold cells 0..1020 mb

  using PressureArray = BoundedArray<double, kTopCell>;

  // ---------------------------------------------------------------- sounding store
  BoundedArray<std::string, kMaxProfiles> ProfileName;  // UTF-8 display names
  Integer nProfiles = 0;
  BoundedArray<Integer, kMaxProfiles> nLevels;
  // (profile, level, variable): 1 pressure [mb], 2 altitude [km], 3 temperature [ºC],
  // 4 dew point [ºC], 5 relative humidity [%], 6 mixing ratio [g/kg],
  // 7 density [kg/m^3], 8 pressure again [mb].
  BoundedArray<double, kMaxProfiles, kMaxLevels, kVariables> atmVariable;
  BoundedArray<std::string, kVariables> VariableName;

  // ---------------------------------------------------------------- pressure-indexed arrays
  // Parcel: pressure, temperature, dew point, virtual temperature [K], mixing ratio,
  // vapour pressure, height above the start level, dry-adiabat temperature, relative
  // humidity, density.
  PressureArray pP, pT, pTd, pTv, pW, pE, pZ, pTdry, pRH, pD;
  // Resampled sounding: temperature, density, pressure, altitude above sea level.
  PressureArray eT, eD, eP, eZ;
  PressureArray pB;  // buoyant acceleration of the parcel [m/s^2]

  // ---------------------------------------------------------------- physical and mathematical values
  double gravity = 0, Tk = 0, Rd = 0, Rv = 0, Cpd = 0, Lv = 0;
  double epsilonGG = 0, epsilonGkG = 0, En = 0;
  double tLapse = 0, tdLapse = 0;
  double cLog10 = 0, Pi = 0, DtR = 0;

  // ---------------------------------------------------------------- results
  double VaporPressure = 0, MixingRatio = 0, RelativeHumidity = 0;
  double dTdP = 0;
  Integer iLCL = 0;
  double pLCL = 0;
  Integer iSfcP = 0;
  double zP = 0, zT = 0, zTd = 0, zRH = 0, zW = 0, zD = 0;
  double Density = 0, Cd = 0, Ufinal = 0, Vfinal = 0, Fc = 0, Wgeo = 0;
  double aX1 = 0, aY1 = 0, aX2 = 0, aY2 = 0;
  // Kept by the drawings while they draw.
  double centerX = 0, centerY = 0;
  double tLCL = 0;

  // Shows a message to the user; the window connects it. Unset, nothing is shown.
  std::function<void(const std::string&)> MsgBox;

  // ---------------------------------------------------------------- opening steps, in the window's order
  void SetPhysicalValues();          // gravity, Tk, tLapse, tdLapse, Rd, Rv, epsilonGG, epsilonGkG, Cpd, Lv, En
  void SetLog10();                   // cLog10 = 1 / ln 10
  void FillParcelPressureIndex();    // pP(i) = i for i = 55..1020
  void FillSoundingPressureIndex();  // eP(j) = j for j = 0..1020
  void SetMathValues();              // Pi, DtR
  // Everything above plus loading the soundings and resampling the first one.
  void OpenModel();

  // ---------------------------------------------------------------- sounding store
  void LoadAtmosphericProfileData();

  // ---------------------------------------------------------------- moisture relations
  double CalculateVaporPressure(double T);
  void CalculateMixingRatiosRelativeHumidity(double P, double T, double Td);
  double CalculateDewpointTemperature(double P, double w, double T);
  double CalculateAirDensity(double P, double T, double e);
  double CalculateVirtualTemperature(double T, double w);
  double CalculateZhypsometric(double z0, double p1, double p2, double Tv1, double Tv2);
  void CalculatedTdPsaturated(double P, double T);

  // ---------------------------------------------------------------- resampling and interpolation
  void ConvertAtmProfileToPressureLevels(Integer profile);
  double InterpolateProfileData(Integer profile, Integer variable, double altitude);
  double InterpolatePressureLevelsFromProfiles(Integer profile, double pressure);

  // ---------------------------------------------------------------- parcel ascent and buoyancy
  void CalculateParcelAscent(double Psfc, double T, double Td, Integer top);
  void CalculateBuoyancyProfile(Integer profile, Integer top);
  void CalculateParcelParameters(double z, Integer top);
  void CalculatePressureLCL(double z, Integer top);

  // ---------------------------------------------------------------- surface wind and arrows
  void CalculateWind(double latitude, double rotation, double height, double gradient,
                     double curvature, double radius);
  double CalculateTheta(double u, double v);
  void CalculateArrowHead(double a);

 private:
  // Number of levels of sounding n, or nothing when n is not a loaded sounding or its
  // level count does not fit the store.
  std::optional<Integer> SoundingLevels(Integer n) const;

  // Temperature at pressure P on the dry adiabat from (Psfc, Tstart).
  double DryAdiabat(double P, double Psfc, double Tstart) const;
  void AscentWithoutVapour(double Psfc, Integer k, Integer top);
  void SumParcelHeights(Integer k, Integer top);

  // A height found in the last ascent: at `level` itself, or inside the layer between
  // `level` and the level above it, at `pressure`.
  struct HeightHit {
    Integer level;
    bool exact;
    double pressure;
  };
  std::optional<HeightHit> FindParcelHeight(double z, Integer top) const;
  void ReportHeightNotFound(const std::string& what, double z);

  Integer ascentStart_ = -1;  // start level of the last ascent; -1 before the first
};

}  // namespace orsolan
