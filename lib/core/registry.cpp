// The calling thread's state record and the optional thread registry. With
// the registry off every thread shares the single record p_velmor; with it
// on, each thread claims a slot of its own, found by its thread identifier.
//
// Slot lookups run without the lock, so the table entries are atomics: a
// lookup never reads a slot that another thread is claiming or releasing in
// the middle of a write.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "platform/win.h"

using velmor::win::DWORD;

VelState* p_velmor = nullptr;
std::atomic<std::int32_t> ithrini{0};
std::atomic<std::int32_t> nthreads{1};
std::atomic<std::atomic<VelState*>*> pp_velmor{nullptr};
std::atomic<std::atomic<std::int32_t>*> i_threads{nullptr};
std::atomic<std::atomic<DWORD>*> p_threads{nullptr};
velmor::win::CRITICAL_SECTION hSection{};
// Index of the thread value that marks a thread holding a slot, so that the
// slot is given back when the thread ends.
velmor::win::DWORD slot_owner_index = velmor::win::FLS_OUT_OF_INDEXES;

namespace {

using ReleaseRoutine = void (*)(VelState*);
std::atomic<ReleaseRoutine> release_routines[3]{nullptr, nullptr, nullptr};

void release_part(RecordPart part, VelState* s) {
  if (ReleaseRoutine release = release_routines[static_cast<int>(part)].load()) release(s);
}

// Ends the process after a failure the library cannot continue from.
[[noreturn]] void qqfatal(const char* message) {
  std::printf("%s\n", message);
  std::fflush(stdout);
  std::exit(1);
}

VelState* new_record() {
  VelState* s = new (std::nothrow) VelState{};
  if (s == nullptr) qqfatal(">>>> Not enough memory for global variables!");
  return s;
}

// A record goes with the plot file and the windows hanging off it.
void delete_record(VelState* s) {
  if (s == nullptr) return;
  release_part(RecordPart::plot_file, s);
  release_part(RecordPart::windows, s);
  release_part(RecordPart::polygon_room, s);
  delete s;
}

// Slot of the calling thread, or -1.
int own_slot() {
  std::atomic<std::int32_t>* used = i_threads.load();
  std::atomic<DWORD>* owners = p_threads.load();
  if (used == nullptr || owners == nullptr) return -1;
  const DWORD me = velmor::win::GetCurrentThreadId();
  const int n = nthreads.load();
  for (int i = 0; i < n; ++i) {
    if (used[i].load() == 1 && owners[i].load() == me) return i;
  }
  return -1;
}

// Claims the first free slot for the calling thread under the lock.
int claim_slot() {
  velmor::win::EnterCriticalSection(&hSection);
  std::atomic<std::int32_t>* used = i_threads.load();
  std::atomic<DWORD>* owners = p_threads.load();
  int slot = -1;
  const int n = nthreads.load();
  for (int i = 0; i < n && used != nullptr; ++i) {
    if (used[i].load() == 0) {
      owners[i].store(velmor::win::GetCurrentThreadId());
      used[i].store(1);
      slot = i;
      break;
    }
  }
  velmor::win::LeaveCriticalSection(&hSection);
  if (slot >= 0) velmor::win::FlsSetValue(slot_owner_index, &hSection);
  return slot;
}

VelState* get_or_create(int* status) {
  *status = 1;
  if (ithrini.load() == 1) {
    int slot = own_slot();
    if (slot < 0) slot = claim_slot();
    if (slot < 0) qqfatal(">>>> Too many threads!");
    std::atomic<VelState*>& record = pp_velmor.load()[slot];
    if (VelState* s = record.load()) return s;
    record.store(new_record());
    *status = 0;
    return record.load();
  }
  if (p_velmor != nullptr) return p_velmor;
  p_velmor = new_record();
  *status = 0;
  return p_velmor;
}

void free_own() {
  if (ithrini.load() != 1) {
    delete_record(p_velmor);
    p_velmor = nullptr;
    return;
  }
  // The windows close while the record can still be found: their window
  // procedure looks it up.
  if (VelState* s = qqgglb()) release_part(RecordPart::windows, s);
  velmor::win::EnterCriticalSection(&hSection);
  const int slot = own_slot();
  if (slot >= 0) {
    std::atomic<VelState*>& rec = pp_velmor.load()[slot];
    i_threads.load()[slot].store(0);
    delete_record(rec.exchange(nullptr));
  }
  velmor::win::LeaveCriticalSection(&hSection);
  velmor::win::FlsSetValue(slot_owner_index, nullptr);
}

// A thread that held a slot has ended: its record and slot are freed, so
// that a program may start any number of threads over time.
void thread_ended(void*) {
  if (ithrini.load() == 1) free_own();
}

int registry_on(int n) {
  if (ithrini.load() == 1) return 0;
  if (n < 1) return 2;
  auto* records = new (std::nothrow) std::atomic<VelState*>[n];
  auto* used = new (std::nothrow) std::atomic<std::int32_t>[n];
  auto* owners = new (std::nothrow) std::atomic<DWORD>[n];
  const velmor::win::DWORD index = velmor::win::FlsAlloc(thread_ended);
  if (records == nullptr || used == nullptr || owners == nullptr ||
      index == velmor::win::FLS_OUT_OF_INDEXES) {
    delete[] records;
    delete[] used;
    delete[] owners;
    if (index != velmor::win::FLS_OUT_OF_INDEXES) velmor::win::FlsFree(index);
    return 2;
  }
  slot_owner_index = index;
  for (int i = 0; i < n; ++i) {
    records[i].store(nullptr);
    used[i].store(0);
    owners[i].store(0);
  }
  velmor::win::InitializeCriticalSection(&hSection);
  nthreads.store(n);
  pp_velmor.store(records);
  i_threads.store(used);
  p_threads.store(owners);
  ithrini.store(1);
  return p_velmor != nullptr ? 3 : 0;
}

void registry_off() {
  if (ithrini.load() != 1) return;
  ithrini.store(0);
  std::atomic<VelState*>* records = pp_velmor.exchange(nullptr);
  std::atomic<std::int32_t>* used = i_threads.exchange(nullptr);
  std::atomic<DWORD>* owners = p_threads.exchange(nullptr);
  const int n = nthreads.load();
  for (int i = 0; i < n; ++i) {
    if (used[i].load() == 1) delete_record(records[i].load());
  }
  delete[] records;
  delete[] used;
  delete[] owners;
  velmor::win::FlsFree(slot_owner_index);
  slot_owner_index = velmor::win::FLS_OUT_OF_INDEXES;
  velmor::win::DeleteCriticalSection(&hSection);
}

VelState* slot_record(int* status) {
  const int slot = *status;
  std::atomic<VelState*>* records = pp_velmor.load();
  if (ithrini.load() != 1 || records == nullptr || slot < 0 || slot >= nthreads.load()) {
    *status = 1;
    return nullptr;
  }
  *status = 0;
  return records[slot].load();
}

}  // namespace

VelState* qqgglb() {
  if (ithrini.load() != 1) return p_velmor;
  const int slot = own_slot();
  std::atomic<VelState*>* records = pp_velmor.load();
  return slot >= 0 && records != nullptr ? records[slot].load() : nullptr;
}

VelState* qqsglb(int mode, int* status) {
  int local = 0;
  if (status == nullptr) status = &local;
  switch (mode) {
    case 0:
      return get_or_create(status);
    case 1:
      free_own();
      *status = 0;
      return nullptr;
    case 2:
      *status = registry_on(*status);
      return nullptr;
    case 3:
      registry_off();
      *status = 0;
      return nullptr;
    case 4:
      return slot_record(status);
    default:
      return nullptr;
  }
}

void qqsrls(RecordPart part, void (*release)(VelState* s)) {
  release_routines[static_cast<int>(part)].store(release);
}

int jqqthr() { return ithrini.load() == 1 ? 1 : 0; }

void qqmutex(int leave) {
  if (ithrini.load() != 1) return;
  if (leave == 0) {
    velmor::win::EnterCriticalSection(&hSection);
  } else if (leave == 1) {
    velmor::win::LeaveCriticalSection(&hSection);
  }
}
