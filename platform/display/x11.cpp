#include "platform/display/display.h"

namespace velmor::win::detail {

std::unique_ptr<Display> make_x11_display() { return nullptr; }

}  // namespace velmor::win::detail
