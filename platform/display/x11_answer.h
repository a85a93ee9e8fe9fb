// Whether the X server of DISPLAY answers a connection at all.
#pragma once

#include <xcb/xcb.h>

namespace velmor::win::detail {

// False for a server that takes the connection but has not answered its
// setup within a few seconds (a stopped or hung server, or no X server
// behind the port): opening it would block for ever. True otherwise, also
// for a display that refuses at once, which opening then reports itself.
// *held is the connection that got the answer (or null), for the caller to
// close once the display is open: a server whose last client leaves starts
// over and refuses connections for a moment.
bool x11_server_answers(xcb_connection_t** held);

}  // namespace velmor::win::detail
