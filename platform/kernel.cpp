// Kernel services: thread identifiers, recursive critical sections, sleeping.
#include <atomic>
#include <chrono>
#include <mutex>
#include <new>
#include <thread>

#include "platform/win.h"

namespace velmor::win {

// Numbers are handed out in the order threads first ask, so each thread's is
// distinct for the life of the process and never 0.
DWORD GetCurrentThreadId() {
  static std::atomic<DWORD> next{1};
  thread_local const DWORD id = next.fetch_add(1);
  return id;
}

static_assert(sizeof(std::recursive_mutex) <= sizeof(CRITICAL_SECTION::storage) &&
              alignof(std::recursive_mutex) <= alignof(CRITICAL_SECTION));

// A critical section may be entered again by the thread that holds it.
void InitializeCriticalSection(CRITICAL_SECTION* section) {
  if (section) section->impl = new (section->storage) std::recursive_mutex;
}

void EnterCriticalSection(CRITICAL_SECTION* section) {
  if (section && section->impl) static_cast<std::recursive_mutex*>(section->impl)->lock();
}

void LeaveCriticalSection(CRITICAL_SECTION* section) {
  if (section && section->impl) static_cast<std::recursive_mutex*>(section->impl)->unlock();
}

void DeleteCriticalSection(CRITICAL_SECTION* section) {
  if (!section) return;
  if (section->impl) static_cast<std::recursive_mutex*>(section->impl)->~recursive_mutex();
  section->impl = nullptr;
}

void Sleep(DWORD milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace velmor::win
