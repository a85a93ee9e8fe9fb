/*
 * Allocates the polygon room lazily and registers its release through qqsrls.
 */
#include "lib/draw/polygon_room.h"

#include <new>

#include "lib/core/registry.h"
#include "lib/core/state.h"

PolygonRoom* polygon_room(VelState* s) {
  DrawState& d = s->draw;
  if (d.polygon_room == nullptr) {
    // A failed allocation leaves null, so later calls retry.
    d.polygon_room = new (std::nothrow) PolygonRoom{};
    if (d.polygon_room != nullptr) qqsrls(RecordPart::polygon_room, release_polygon_room);
  }
  return d.polygon_room;
}

void release_polygon_room(VelState* s) {
  delete s->draw.polygon_room;
  // Otherwise polygon_room would return the deleted room.
  s->draw.polygon_room = nullptr;
}
