// Kernel services: thread identifiers, recursive critical sections, sleeping,
// and values of each thread with a callback when the thread ends.
#include <pthread.h>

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

// Thread values live in thread-specific keys, whose destructors run on the
// ending thread.
DWORD FlsAlloc(PFLS_CALLBACK_FUNCTION callback) {
  pthread_key_t key;
  if (pthread_key_create(&key, callback) != 0) return FLS_OUT_OF_INDEXES;
  static_assert(sizeof(pthread_key_t) <= sizeof(DWORD));
  return static_cast<DWORD>(key);
}

BOOL FlsFree(DWORD index) {
  return pthread_key_delete(static_cast<pthread_key_t>(index)) == 0 ? TRUE : FALSE;
}

void* FlsGetValue(DWORD index) { return pthread_getspecific(static_cast<pthread_key_t>(index)); }

BOOL FlsSetValue(DWORD index, void* value) {
  return pthread_setspecific(static_cast<pthread_key_t>(index), value) == 0 ? TRUE : FALSE;
}

}  // namespace velmor::win
