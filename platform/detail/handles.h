// The handle table shared by every part of the window-system layer. A handle
// is an opaque value that names an entry of the table; looking it up with the
// wrong kind, after it was released, or for a value that was never issued
// gives null, so a bad handle makes a call fail instead of crashing.
#pragma once

#include <cstdint>

namespace velmor::win::detail {

enum class Kind : std::uint8_t {
  None,
  Window,
  Dc,
  Pen,
  Brush,
  Bitmap,
  Palette,
  Font,
  Menu,
  Icon,
  Cursor,
};

// Registers an object and returns its new handle (never null). Throws when
// the table cannot grow, and then changes nothing.
void* handle_create(Kind kind, void* object);

// Registers an object owned by the pointer and hands the ownership to the
// table; on a throw the object is freed and nothing is registered.
template <typename Owner>
void* handle_adopt(Kind kind, Owner object) {
  void* handle = handle_create(kind, object.get());
  object.release();
  return handle;
}

// The object of a live handle of that kind, or null.
void* handle_get(const void* handle, Kind kind);

// The kind of a live handle, or Kind::None.
Kind handle_kind(const void* handle);

// Forgets a live handle of that kind; returns its object, or null. Never
// allocates, so releasing cannot fail.
void* handle_release(const void* handle, Kind kind);

// Typed convenience: handle_get cast to the object type.
template <typename T>
T* lookup(const void* handle, Kind kind) {
  return static_cast<T*>(handle_get(handle, kind));
}

}  // namespace velmor::win::detail
