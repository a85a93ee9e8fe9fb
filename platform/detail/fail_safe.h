// Runs the body of a window-system call so that no exception leaves the
// layer: when memory runs out (or anything else throws) the call fails the
// way the window system reports a call it cannot complete (a null handle,
// FALSE, an error value). Bodies are written so that a throw leaves every
// table as it was before the call.
#pragma once

#include <utility>

namespace velmor::win::detail {

template <typename R, typename Body>
R fail_safe(R failure, Body&& body) noexcept {
  try {
    return std::forward<Body>(body)();
  } catch (...) {
    return failure;
  }
}

template <typename Body>
void fail_safe_void(Body&& body) noexcept {
  try {
    std::forward<Body>(body)();
  } catch (...) {
  }
}

}  // namespace velmor::win::detail
