#pragma once
// The About page's drawing: the maker's text about the program, how to send
// suggestions, the terms of use and a signed close with the maker picture.
#include "platform/Graphics.h"

namespace orsolan {

class Picture;

// Always fills the whole surface: white when whiteBackground is set, else pale yellow.
// A null picture leaves its place empty.
void DrawAbout(Graphics& g, bool whiteBackground, const Picture& maker);

}  // namespace orsolan
