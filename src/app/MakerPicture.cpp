/*
 * Keeps the maker picture in a static and reloads it from resources until a load succeeds.
 */
#include "app/MakerPicture.h"

namespace orsolan {

const Picture& Quandrelsmall() {
  static Picture cache;
  if (cache.IsNull()) cache = Picture::FromResource(QStringLiteral("Quandrelsmall"));
  return cache;
}

}  // namespace orsolan
