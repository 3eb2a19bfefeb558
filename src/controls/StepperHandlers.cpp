// The stepper buttons' Paint and MouseDown handlers: each draws its glyph and moves its
// own slider by one; the slider's ValueChanged handler does the rest.
#include "app/Orsolan.h"
#include "controls/Stepper.h"

namespace orsolan {

#define ORSOLAN_STEPPER(Button, Slider, Direction)                          \
  void Orsolan::Button##_Paint(Canvas&, Graphics& g) {                      \
    DrawStepper(g, StepDirection::Direction);                               \
  }                                                                         \
  bool Orsolan::Button##_MouseDown(Canvas&, int, int) {                     \
    StepSlider(*Slider(), StepDirection::Direction);                        \
    return false;                                                           \
  }
#include "controls/StepperList.h"

}  // namespace orsolan
