#include "platform/detail/handles.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace velmor::win::detail {
namespace {

// A handle value is (slot index + 1) << 32 | generation: a released slot gets a
// new generation when it is reused, so an old handle never finds the new object.
struct Slot {
  void* object = nullptr;
  Kind kind = Kind::None;
  std::uint32_t generation = 0;
};

struct Table {
  std::mutex lock;
  std::vector<Slot> slots;
  std::vector<std::size_t> free_slots;
};

Table& table() {
  static Table* t = new Table;  // lives until exit; handles may be used during shutdown
  return *t;
}

std::uintptr_t encode(std::size_t index, std::uint32_t generation) {
  return (static_cast<std::uintptr_t>(index + 1) << 32) | generation;
}

Slot* find(Table& t, const void* handle) {
  auto value = reinterpret_cast<std::uintptr_t>(handle);
  std::uintptr_t index_plus_one = value >> 32;
  if (index_plus_one == 0 || index_plus_one > t.slots.size()) return nullptr;
  Slot& slot = t.slots[index_plus_one - 1];
  if (slot.kind == Kind::None || slot.generation != static_cast<std::uint32_t>(value & 0xFFFFFFFFu))
    return nullptr;
  return &slot;
}

}  // namespace

void* handle_create(Kind kind, void* object) {
  Table& t = table();
  std::lock_guard<std::mutex> guard(t.lock);
  std::size_t index;
  if (!t.free_slots.empty()) {
    index = t.free_slots.back();
    t.free_slots.pop_back();
  } else {
    // The free list can hold every slot, so that a release never allocates;
    // both grow before anything changes.
    const std::size_t wanted = t.slots.size() + 1;
    if (t.free_slots.capacity() < wanted)
      t.free_slots.reserve(std::max(2 * t.free_slots.capacity(), wanted));
    index = t.slots.size();
    t.slots.emplace_back();
  }
  Slot& slot = t.slots[index];
  slot.object = object;
  slot.kind = kind;
  return reinterpret_cast<void*>(encode(index, slot.generation));
}

void* handle_get(const void* handle, Kind kind) {
  Table& t = table();
  std::lock_guard<std::mutex> guard(t.lock);
  Slot* slot = find(t, handle);
  return slot && slot->kind == kind ? slot->object : nullptr;
}

Kind handle_kind(const void* handle) {
  Table& t = table();
  std::lock_guard<std::mutex> guard(t.lock);
  Slot* slot = find(t, handle);
  return slot ? slot->kind : Kind::None;
}

void* handle_release(const void* handle, Kind kind) {
  Table& t = table();
  std::lock_guard<std::mutex> guard(t.lock);
  Slot* slot = find(t, handle);
  if (!slot || slot->kind != kind) return nullptr;
  void* object = slot->object;
  slot->object = nullptr;
  slot->kind = Kind::None;
  ++slot->generation;
  t.free_slots.push_back(static_cast<std::size_t>(slot - t.slots.data()));
  return object;
}

}  // namespace velmor::win::detail
