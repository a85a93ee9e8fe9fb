// The object behind a font handle: the face it draws with, how it draws it
// (size, synthesised styles, angle) and the text metrics it reports. A font
// object never changes after creation; the caches it uses live in its face.
#pragma once

#include "platform/detail/objects.h"
#include "platform/text/face_cache.h"
#include "platform/text/win_metrics.h"
#include "platform/win.h"

namespace velmor::win::detail {

struct FontObject {
  LOGFONTA request{};
  text::SharedFacePtr face;
  text::Rendition rendition;
  text::WinMetrics metrics;
  TEXTMETRICA text_metrics{};
  int escapement = 0;  // tenths of a degree, 0..3599
  bool stock = false;  // the stock system font is never freed
};

}  // namespace velmor::win::detail

namespace velmor::win::text {

// The font a context draws with: its selected font, or the stock system font
// when none (or a stale one) is selected. Null only if no font can be made.
const detail::FontObject* font_of(const detail::DcObject& dc);

// The object of a live font handle, or null.
const detail::FontObject* font_object(HFONT font);

}  // namespace velmor::win::text
