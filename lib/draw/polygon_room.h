// Room for the vertices of large polygons that the fills keep from one call
// to the next: a million-point area would otherwise ask the system for tens
// of megabytes of fresh memory at every call, and pay more for the pages
// than for the fill. The room stays with the state record until velfin.
#pragma once

#include <cstddef>
#include <vector>

struct VelState;

// Polygons with fewer vertices than this take fresh memory: it costs little.
inline constexpr std::size_t kRoomVertices = 4096;

struct PolygonRoom {
  // The outline of an area, and the polygon being cut to the clipping window.
  std::vector<double> outline_x, outline_y, cut_x, cut_y;
};

// The record's room, made on first use; null when there is no memory for it.
PolygonRoom* polygon_room(VelState* s);

// Gives the room back; the next fill makes it again.
void release_polygon_room(VelState* s);

// Takes a vector of the room (empty, with the room's capacity) into v, and
// gives v back to the room (emptied) when it goes out of scope. Without a
// room it leaves v as it is.
class RoomVector {
 public:
  RoomVector(std::vector<double>* room, std::vector<double>& v) : room_(room), v_(v) {
    if (room_ != nullptr) {
      v_.swap(*room_);
      v_.clear();
    }
  }
  ~RoomVector() {
    if (room_ == nullptr) return;
    v_.clear();
    v_.swap(*room_);
  }
  RoomVector(const RoomVector&) = delete;
  RoomVector& operator=(const RoomVector&) = delete;

 private:
  std::vector<double>* room_;
  std::vector<double>& v_;
};
