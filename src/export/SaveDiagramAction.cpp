#include "app/Orsolan.h"

namespace orsolan {

// Placeholder until the diagram export lands.
bool Orsolan::_FileSaveDiagram_Action() { return true; }

}  // namespace orsolan
