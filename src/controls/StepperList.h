// The 22 stepper buttons as ORSOLAN_STEPPER(Button, Slider, Direction): the canvas, the
// slider it moves and whether it lowers (Decrease) or raises (Increase) it.
// No include guard: it is meant to be included more than once; define ORSOLAN_STEPPER
// before including, the list undefines it at its end.
ORSOLAN_STEPPER(PressureDecreaseCanvasB, PressureScrollBarB, Decrease)
ORSOLAN_STEPPER(PressureIncreaseCanvasB, PressureScrollBarB, Increase)
ORSOLAN_STEPPER(SfcTempDecreaseCanvasB, SfcTempScrollBarB, Decrease)
ORSOLAN_STEPPER(SfcTempIncreaseCanvasB, SfcTempScrollBarB, Increase)
ORSOLAN_STEPPER(WaterPercentDecreaseCanvasB, WaterPercentScrollBarB, Decrease)
ORSOLAN_STEPPER(WaterPercentIncreaseCanvasB, WaterPercentScrollBarB, Increase)
ORSOLAN_STEPPER(AltitudeDecreaseCanvasC, AltitudeScrollBarC, Decrease)
ORSOLAN_STEPPER(AltitudeIncreaseCanvasC, AltitudeScrollBarC, Increase)
ORSOLAN_STEPPER(SfcTempDecreaseCanvasC, SfcTempScrollBarC, Decrease)
ORSOLAN_STEPPER(SfcTempIncreaseCanvasC, SfcTempScrollBarC, Increase)
ORSOLAN_STEPPER(SfcTdDecreaseCanvasC, SfcTdScrollBarC, Decrease)
ORSOLAN_STEPPER(SfcTdIncreaseCanvasC, SfcTdScrollBarC, Increase)
ORSOLAN_STEPPER(SfcTempDecreaseCanvasD, SfcTempScrollBarD, Decrease)
ORSOLAN_STEPPER(SfcTempIncreaseCanvasD, SfcTempScrollBarD, Increase)
ORSOLAN_STEPPER(SfcTdDecreaseCanvasD, SfcTdScrollBarD, Decrease)
ORSOLAN_STEPPER(SfcTdIncreaseCanvasD, SfcTdScrollBarD, Increase)
ORSOLAN_STEPPER(MtnHeightDecreaseCanvasE, MtnHeightScrollBarE, Decrease)
ORSOLAN_STEPPER(MtnHeightIncreaseCanvasE, MtnHeightScrollBarE, Increase)
ORSOLAN_STEPPER(SfcTempDecreaseCanvasE, SfcTempScrollBarE, Decrease)
ORSOLAN_STEPPER(SfcTempIncreaseCanvasE, SfcTempScrollBarE, Increase)
ORSOLAN_STEPPER(SfcTdDecreaseCanvasE, SfcTdScrollBarE, Decrease)
ORSOLAN_STEPPER(SfcTdIncreaseCanvasE, SfcTdScrollBarE, Increase)
#undef ORSOLAN_STEPPER
