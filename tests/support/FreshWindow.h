#pragma once
// A main window opened anew for each test that needs one.
#include "app/Orsolan.h"

namespace orsolan::testing {

// Destroys the current main window (if any) and returns a freshly built and opened one.
inline Orsolan& FreshOrsolan() {
  delete &::Orsolan();
  return ::Orsolan();
}

}  // namespace orsolan::testing
