// Finding the font file for a Windows face name, weight and slant through
// fontconfig. Windows face names map to the metric-compatible families this
// system ships (so text measures as it would there); any other name goes to
// fontconfig, which substitutes its best match for a name it lacks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmor::win::text {

struct FaceRequest {
  std::string name;  // face name as given (may be empty)
  int weight = 400;  // 1..1000, OpenType scale
  bool italic = false;
};

struct FaceLocation {
  std::string path;
  int index = 0;
};

// The families to ask fontconfig for, best first: the compatible families of
// a known Windows name, then the name itself.
std::vector<std::string> candidate_families(std::string_view face_name);

// Candidate files for the request, best first (empty when fontconfig finds
// nothing at all). Results are cached; safe to call from any thread.
std::vector<FaceLocation> find_faces(const FaceRequest& request);

}  // namespace velmor::win::text
