// The seven built-in soundings and their loading into the sounding store.
#include "model/AtmosphereModel.h"

namespace orsolan {
namespace {

struct ReferenceLevel {
  double pressure;     // mb
  double temperature;  // K
  double vapour;       // ppmv
};

struct StationLevel {
  double pressure;     // mb
  double height;       // m above sea level
  double temperature;  // ºC
  double dewPoint;     // ºC
};

constexpr Integer kReferenceCount = 6;
constexpr Integer kReferenceLevels = 21;
constexpr Integer kStationLevels = 109;

constexpr const char* kVariableNames[AtmosphereModel::kVariables] = {
    "              Pressure [mb]             ",
    "Altitude above Sea Level [km]",
    "          Temperature [ºC]           ",
    " Dew Point Temperature [ºC] ",
    "      Relative Humidity [%]       ",
    "         Mixing Ratio [g/kg]         ",
    "          Density [kg/m^3]           ",
    "            Pressure [mb]              ",
};

constexpr const char* kProfileNames[kReferenceCount + 1] = {
    "          U. S. Standard Atmosphere            ",
    "      Tropical (15ºN) - Yearly Average        ",
    "Mid-Latitude (45ºN) - Summer Average",
    "  Mid-Latitude (45ºN) - Winter Average  ",
    "  Sub-Arctic (60ºN) - Summer Average  ",
    "   Sub-Arctic (60ºN) - Winter Average    ",
    "    Quandrel Lake, Ontario - Jan 31, 2019     ",
};

// Profiles 1 to 6: the U. S. standard atmosphere and the yearly or seasonal averages at
// 15º, 45º and 60º north, one level per kilometre from the surface to 20 km.
// One row a level, one column a profile.
constexpr ReferenceLevel kReferenceProfiles[kReferenceLevels][kReferenceCount] = {
    {{1013, 288.2, 7750}, {1013, 299.7, 25900}, {1013, 294.2, 18800}, {1018, 272.2, 4320}, {1010, 287.2, 11900}, {1013, 257.2, 1410}},  // level 1
    {{898.8, 281.7, 6070}, {904, 293.7, 19500}, {902, 289.7, 13799.999999999998}, {897.3, 268.7, 3450}, {896, 281.7, 8700}, {887.8, 259.1, 1620}},  // level 2
    {{795, 275.2, 4630}, {805, 287.7, 15300}, {802, 285.2, 9680}, {789.7, 265.2, 2790}, {792.9, 276.3, 6750}, {777.5, 255.9, 1430}},  // level 3
    {{701.2, 268.7, 3180}, {715, 283.7, 8600}, {710, 279.2, 5980}, {693.8, 261.7, 2090}, {700, 270.9, 4820}, {679.8, 252.7, 1170}},  // level 4
    {{616.6, 262.2, 2160}, {633, 277, 4440}, {628, 273.2, 3810}, {608.1, 255.7, 1280}, {616, 265.5, 3380}, {593.2, 247.7, 790}},  // level 5
    {{540.5, 255.7, 1400}, {559, 270.3, 3350}, {554, 267.2, 2230}, {531.3, 249.7, 824}, {541, 260.1, 2220}, {515.8, 240.9, 430.99999999999994}},  // level 6
    {{472.2, 249.2, 925}, {492, 263.6, 2100}, {487, 261.2, 1510}, {462.7, 243.7, 509.99999999999994}, {474, 253.1, 1330}, {446.7, 234.1, 237}},  // level 7
    {{411.1, 242.7, 572}, {432, 257, 1290}, {426, 254.7, 1020}, {401.6, 237.7, 231.99999999999997}, {413, 246.1, 797}, {385.3, 227.3, 147}},  // level 8
    {{356.5, 236.2, 367}, {378, 250.3, 764}, {372, 248.2, 646}, {347.3, 231.7, 108}, {359, 239.2, 400}, {330.8, 220.6, 33.8}},  // level 9
    {{308, 229.7, 158}, {329, 243.6, 409.99999999999994}, {324, 241.7, 413}, {299.3, 225.7, 55.7}, {310.8, 232.2, 130}, {282.9, 217.2, 29.8}},  // level 10
    {{265, 223.3, 70}, {286, 237, 191}, {281, 235.3, 247.00000000000003}, {256.8, 219.7, 29.6}, {267.7, 225.5, 42.400000000000006}, {241.8, 217.2, 20}},  // level 11
    {{227, 216.8, 36.1}, {247, 230.1, 73.1}, {243, 228.8, 95.60000000000001}, {219.9, 219.2, 10}, {230, 225.5, 13.3}, {206.7, 217.2, 10}},  // level 12
    {{194, 216.7, 19.099999999999998}, {213, 223.6, 29.1}, {209, 222.3, 29.4}, {188.2, 218.7, 6}, {197.7, 225.2, 6}, {176.6, 217.2, 6}},  // level 13
    {{165.8, 216.7, 10.9}, {182, 217, 9.9}, {179, 215.8, 8}, {161.1, 218.2, 5}, {170, 225.2, 4.45}, {151, 217.2, 4.45}},  // level 14
    {{141.7, 216.7, 5.93}, {156, 210.3, 6.22}, {153, 215.7, 5}, {137.8, 217.7, 4.8}, {146, 225.5, 4}, {129.1, 217.2, 4.5}},  // level 15
    {{121.1, 216.7, 5}, {132, 203.7, 4}, {130, 215.7, 3.4}, {117.8, 217.2, 4.7}, {126, 225.2, 4}, {110.3, 217.2, 4.55}},  // level 16
    {{103.5, 216.7, 3.95}, {111, 197, 3}, {111, 215.7, 3.3}, {100.7, 216.7, 3.3}, {108, 225.2, 4}, {94.31, 216.6, 4.6}},  // level 17
    {{88.5, 216.7, 3.85}, {93.7, 194.8, 2.9}, {95, 215.7, 3.2}, {86.1, 216.2, 4.5}, {92.8, 225.2, 4.05}, {80.58, 216, 4.65}},  // level 18
    {{75.65, 216.7, 3.83}, {78.9, 198.8, 2.75}, {81.2, 216.8, 3.15}, {73.6, 215.7, 4.5}, {79.8, 225.2, 4.3}, {68.82, 215.4, 4.7}},  // level 19
    {{64.67, 216.7, 3.85}, {66.6, 202.7, 2.6}, {69.5, 217.9, 3.2}, {62.8, 215.2, 4.5}, {68.6, 225.2, 4.5}, {58.75, 214.8, 4.75}},  // level 20
    {{55.29, 216.7, 3.9}, {56.5, 206.7, 2.6}, {59.5, 219.2, 3.3}, {53.7, 215.2, 4.5}, {59, 225.2, 4.6}, {50.14, 214.2, 4.8}},  // level 21
};

// Profile 7: one winter sounding of one station. Levels 82 and 83 are the same row.
constexpr StationLevel kStationProfile[kStationLevels] = {
    {970, 386, -36.5, -40.8},  // level 1
    {969, 393, -36.1, -42.1},  // level 2
    {966, 415, -36.3, -39.6},  // level 3
    {957, 479, -36.7, -39.5},  // level 4
    {945, 567, -36.3, -38.5},  // level 5
    {939.2, 610, -34, -35.1},  // level 6
    {937, 626, -33.1, -33.8},  // level 7
    {925, 717, -31.7, -33.9},  // level 8
    {915, 794, -31.1, -33},  // level 9
    {909, 841, -30.1, -35.1},  // level 10
    {899.8, 914, -29.1, -34.1},  // level 11
    {898, 928, -28.9, -33.9},  // level 12
    {893, 968, -28.9, -34.9},  // level 13
    {862.4, 1219, -27.9, -29.6},  // level 14
    {857, 1264, -27.7, -28.6},  // level 15
    {850, 1323, -27.1, -42.1},  // level 16
    {848, 1340, -26.9, -43.9},  // level 17
    {841, 1400, -26.5, -41.5},  // level 18
    {834, 1460, -26.3, -31.2},  // level 19
    {826, 1530, -25.9, -32.9},  // level 20
    {810, 1672, -26.3, -37.3},  // level 21
    {807, 1698, -26.3, -32.3},  // level 22
    {804, 1725, -26.5, -32.5},  // level 23
    {799, 1770, -26.5, -37.5},  // level 24
    {793, 1825, -26.7, -33.7},  // level 25
    {792.5, 1829, -26.7, -34},  // level 26
    {788, 1871, -26.7, -36.7},  // level 27
    {782, 1926, -26.9, -35.9},  // level 28
    {777, 1972, -26.9, -35.9},  // level 29
    {773, 2009, -27.3, -31.4},  // level 30
    {759.7, 2134, -27.6, -31.5},  // level 31
    {728.2, 2438, -28.2, -31.8},  // level 32
    {726, 2460, -28.3, -31.8},  // level 33
    {700, 2721, -29.5, -33.5},  // level 34
    {697.8, 2743, -29.6, -33.7},  // level 35
    {668.6, 3048, -30.4, -36.5},  // level 36
    {657, 3173, -30.7, -37.7},  // level 37
    {651, 3238, -30.5, -46.5},  // level 38
    {613.4, 3658, -33.7, -44.9},  // level 39
    {597, 3849, -35.1, -44.1},  // level 40
    {587.4, 3962, -36, -41.5},  // level 41
    {582, 4026, -36.5, -40.1},  // level 42
    {562.1, 4267, -37.6, -40.3},  // level 43
    {554, 4367, -38.1, -40.4},  // level 44
    {545, 4480, -38.3, -42.8},  // level 45
    {527, 4711, -39.5, -43.1},  // level 46
    {518, 4829, -40.1, -46.1},  // level 47
    {514.4, 4877, -40.4, -45.9},  // level 48
    {500, 5070, -41.5, -45},  // level 49
    {496, 5124, -41.7, -44.6},  // level 50
    {491.8, 5182, -41.8, -45.4},  // level 51
    {483, 5304, -42.1, -47.1},  // level 52
    {480, 5346, -42.3, -45.3},  // level 53
    {472, 5459, -42.9, -45.8},  // level 54
    {465, 5559, -43.1, -48.1},  // level 55
    {449.2, 5791, -44.1, -49.8},  // level 56
    {441, 5914, -44.7, -50.7},  // level 57
    {436, 5990, -45.5, -50.5},  // level 58
    {429.1, 6096, -45.5, -53},  // level 59
    {425, 6160, -45.5, -54.5},  // level 60
    {400, 6560, -48.7, -56.7},  // level 61
    {395, 6643, -48.3, -57.3},  // level 62
    {389, 6743, -49.7, -66.7},  // level 63
    {387, 6777, -49.7, -68.7},  // level 64
    {375, 6983, -50.1, -62.1},  // level 65
    {372, 7036, -50.3, -71.3},  // level 66
    {360, 7250, -51.1, -68.1},  // level 67
    {340, 7620, -52.1, -69.9},  // level 68
    {316, 8095, -53.3, -72.3},  // level 69
    {300, 8430, -52.9, -72.9},  // level 70
    {296, 8516, -52.7, -75.7},  // level 71
    {295.2, 8534, -52.8, -75.7},  // level 72
    {290, 8648, -53.1, -75.8},  // level 73
    {277, 8942, -53.9, -75.9},  // level 74
    {268.4, 9144, -53.7, -77.2},  // level 75
    {250, 9600, -53.3, -80.3},  // level 76
    {234, 10025, -53.1, -83.1},  // level 77
    {225, 10278, -51.1, -83.1},  // level 78
    {222.1, 10363, -51.3, -83.3},  // level 79
    {211.8, 10668, -51.9, -83.9},  // level 80
    {202, 10976, -52.5, -84.5},  // level 81
    {200, 11040, -52.3, -84.3},  // level 82
    {200, 11040, -52.3, -84.3},  // level 83
    {175.6, 11887, -50.9, -83.8},  // level 84
    {173, 11984, -50.7, -83.7},  // level 85
    {152.5, 12802, -53.4, -85.5},  // level 86
    {150, 12910, -53.7, -85.7},  // level 87
    {149, 12953, -53.9, -85.9},  // level 88
    {138.8, 13411, -53.4, -85.7},  // level 89
    {132.4, 13716, -53, -85.6},  // level 90
    {121, 14294, -52.3, -85.3},  // level 91
    {109.5, 14935, -53.8, -86.8},  // level 92
    {106, 15146, -54.3, -87.3},  // level 93
    {104.5, 15240, -54.1, -87.1},  // level 94
    {100, 15520, -53.5, -86.5},  // level 95
    {99.6, 15545, -53.5, -86.5},  // level 96
    {95, 15850, -54, -86.7},  // level 97
    {90.5, 16154, -54.5, -86.9},  // level 98
    {86.3, 16459, -54.9, -87.1},  // level 99
    {83.1, 16701, -55.3, -87.3},  // level 100
    {82.3, 16764, -54.6, -87.3},  // level 101
    {81.9, 16794, -54.3, -87.3},  // level 102
    {78.4, 17069, -55.1, -87.5},  // level 103
    {71.2, 17678, -56.8, -88},  // level 104
    {70, 17790, -57.1, -88.1},  // level 105
    {67.1, 18058, -57.9, -88.9},  // level 106
    {61.7, 18593, -57.8, -89.1},  // level 107
    {50.9, 19812, -57.7, -89.7},  // level 108
    {50, 19920, -57.7, -89.7},  // level 109
};

}  // namespace

void AtmosphereModel::LoadAtmosphericProfileData() {
  nProfiles = 7;
  for (Integer v = 1; v <= kVariables; ++v) VariableName(v) = kVariableNames[v - 1];

  for (Integer p = 1; p <= kReferenceCount; ++p) {
    ProfileName(p) = kProfileNames[p - 1];
    for (Integer l = 1; l <= kReferenceLevels; ++l) {
      const ReferenceLevel& row = kReferenceProfiles[l - 1][p - 1];
      atmVariable(p, l, 1) = row.pressure;
      atmVariable(p, l, 3) = row.temperature;
      atmVariable(p, l, 6) = row.vapour;
    }
  }

  // Profiles 1 to 6 carry their water vapour: the mixing ratio comes from it and the
  // dew point from the mixing ratio.
  for (Integer p = 1; p <= kReferenceCount; ++p) {
    for (Integer l = 1; l <= kReferenceLevels; ++l) {
      atmVariable(p, l, 2) = static_cast<double>(l - 1);
      atmVariable(p, l, 3) = atmVariable(p, l, 3) - Tk;
      atmVariable(p, l, 6) = ((0.001 * atmVariable(p, l, 6)) * 18.016) / 28.964;
      const double P = atmVariable(p, l, 1);
      const double T = atmVariable(p, l, 3);
      atmVariable(p, l, 4) = CalculateDewpointTemperature(P, atmVariable(p, l, 6), T);
      CalculateMixingRatiosRelativeHumidity(P, T, atmVariable(p, l, 4));
      atmVariable(p, l, 5) = RelativeHumidity;
      atmVariable(p, l, 7) = CalculateAirDensity(P, T, VaporPressure);
      atmVariable(p, l, 8) = P;
    }
    nLevels(p) = kReferenceLevels;
  }

  // Profile 7 carries its dew point: the mixing ratio comes from it.
  nLevels(7) = kStationLevels;
  ProfileName(7) = kProfileNames[6];
  for (Integer l = 1; l <= kStationLevels; ++l) {
    const StationLevel& row = kStationProfile[l - 1];
    atmVariable(7, l, 1) = row.pressure;
    atmVariable(7, l, 2) = row.height;
    atmVariable(7, l, 3) = row.temperature;
    atmVariable(7, l, 4) = row.dewPoint;
  }
  for (Integer p = 7; p <= nProfiles; ++p) {
    for (Integer l = 1; l <= nLevels(p); ++l) {
      atmVariable(p, l, 2) = atmVariable(p, l, 2) / 1000;
      const double P = atmVariable(p, l, 1);
      const double T = atmVariable(p, l, 3);
      CalculateMixingRatiosRelativeHumidity(P, T, atmVariable(p, l, 4));
      atmVariable(p, l, 5) = RelativeHumidity;
      atmVariable(p, l, 6) = MixingRatio;
      atmVariable(p, l, 7) = CalculateAirDensity(P, T, VaporPressure);
      atmVariable(p, l, 8) = P;
    }
  }
}

}  // namespace orsolan
