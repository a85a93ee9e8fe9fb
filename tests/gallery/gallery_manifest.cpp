/*
 * Turns the build's tab-separated manifest into GalleryExample records, in file order. Lines with
 * fewer than seven fields are skipped, and a manifest that cannot be opened gives an empty list,
 * not an error.
 */
#include "gallery_manifest.h"

#include <fstream>
#include <sstream>

namespace {

std::vector<std::string> split(const std::string& line, char separator) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, separator)) fields.push_back(field);
  // getline yields nothing after a trailing separator. Without the extra empty field, a row whose
  // seventh column is empty would count six fields and be dropped.
  if (!line.empty() && line.back() == separator) fields.emplace_back();
  return fields;
}

std::vector<PixelRect> parse_areas(const std::string& text) {
  std::vector<PixelRect> areas;
  for (const std::string& area : split(text, ';')) {
    PixelRect r{};
    std::istringstream in(area);
    if (in >> r.x0 >> r.y0 >> r.x1 >> r.y1) areas.push_back(r);
  }
  return areas;
}

}  // namespace

std::string gallery_manifest_path() {
  return std::string(VELMOR_TEST_BIN_DIR) + "/../gallery/manifest.tsv";
}

std::vector<GalleryExample> read_gallery_manifest() {
  std::vector<GalleryExample> examples;
  std::ifstream in(gallery_manifest_path());
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> f = split(line, '\t');
    if (f.size() < 7) continue;
    GalleryExample e;
    e.name = f[0];
    e.title = f[1];
    e.source = f[2];
    e.twin_of = f[3];
    e.built = f[4] == "1";
    e.picture = f[5];
    e.text_areas = parse_areas(f[6]);
    examples.push_back(e);
  }
  return examples;
}
