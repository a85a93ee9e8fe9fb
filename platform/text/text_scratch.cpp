/*
 * Gives each thread its own TextScratch through one process-wide pthread key, created on first
 * use; a failed key or allocation yields null.
 */
#include "platform/text/text_scratch.h"

#include <pthread.h>

#include <new>

namespace velmor::win::text {
namespace {

struct Key {
  pthread_key_t key{};
  bool made = false;
};

const Key& scratch_key() {
  static const Key key = [] {
    Key k;
    k.made = pthread_key_create(&k.key, [](void* p) { delete static_cast<TextScratch*>(p); }) == 0;
    return k;
  }();
  return key;
}

}  // namespace

TextScratch* thread_text_scratch() {
  const Key& k = scratch_key();
  if (!k.made) return nullptr;
  if (auto* scratch = static_cast<TextScratch*>(pthread_getspecific(k.key))) return scratch;
  auto* scratch = new (std::nothrow) TextScratch;
  if (scratch == nullptr) return nullptr;
  // An unstored object would be out of reach of later calls and of the key's destructor, so it is
  // freed here.
  if (pthread_setspecific(k.key, scratch) != 0) {
    delete scratch;
    return nullptr;
  }
  return scratch;
}

}  // namespace velmor::win::text
