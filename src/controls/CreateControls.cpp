#include "app/Orsolan.h"

namespace orsolan {

// Placeholder until the control table lands.
void Orsolan::CreateControls() {}

}  // namespace orsolan
