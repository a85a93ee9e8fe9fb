// The gallery: every picture the build rendered against its reference in
// tests/data/gallery/, and docs/gallery.md against the examples.
//
// Run with VELMOR_UPDATE_PICTURES=1 to write the references, their copies
// in docs/gallery/ and docs/gallery.md anew, and look at them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "gallery_manifest.h"
#include "gallery_page.h"
#include "support/picture_compare.h"
#include "support/png_picture.h"
#include "support/public_header.h"

namespace fs = std::filesystem;

namespace {

// Only the variable's presence counts: a value of 0 also switches updating on.
bool updating() { return std::getenv("VELMOR_UPDATE_PICTURES") != nullptr; }

std::string in_tree(const std::string& relative) {
  return std::string(VELMOR_TEST_SOURCE_DIR) + "/" + relative;
}

std::string reference_path(const std::string& name) {
  return in_tree("tests/data/gallery/" + name + ".png");
}

std::string page_copy_path(const std::string& name) { return in_tree("docs/gallery/" + name + ".png"); }

// A file that cannot be opened gives an empty string. The picture test has already read the
// reference as a PNG by then, so two missing files cannot pass as equal.
std::string bytes_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The names of the .png files of a folder of the tree.
std::set<std::string> pictures_in(const std::string& folder) {
  std::set<std::string> names;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty set instead of an
  // exception.
  for (const fs::directory_entry& f : fs::directory_iterator(in_tree(folder), ec))
    if (f.path().extension() == ".png") names.insert(f.path().stem().string());
  return names;
}

class GalleryPicture : public testing::TestWithParam<GalleryExample> {};

}  // namespace

TEST_P(GalleryPicture, MatchesItsReference) {
  const GalleryExample& e = GetParam();
  // This must come before the picture is read: an example that was not built would otherwise fail
  // for its missing picture.
  if (!e.built) GTEST_SKIP() << "built without a Fortran compiler";
  Picture picture;
  ASSERT_TRUE(read_png(e.picture, picture))
      << "no picture at " << e.picture << ": the build renders it (cmake --build, target gallery)";
  const std::string reference_file = reference_path(e.reference_name());
  // A twin writes nothing, even when updating. It goes on to the comparison below, against the
  // reference of the example it names.
  if (updating() && e.twin_of.empty()) {
    fs::create_directories(fs::path(reference_file).parent_path());
    fs::create_directories(fs::path(page_copy_path(e.name)).parent_path());
    fs::copy_file(e.picture, reference_file, fs::copy_options::overwrite_existing);
    fs::copy_file(e.picture, page_copy_path(e.name), fs::copy_options::overwrite_existing);
    GTEST_SKIP() << "wrote " << reference_file << " and its copy in docs/gallery/";
  }
  Picture reference;
  ASSERT_TRUE(read_png(reference_file, reference))
      << "no reference " << reference_file << ": run with VELMOR_UPDATE_PICTURES=1 and look at it";
  // The result is a text, empty when the pictures agree, so a failure prints the differences
  // found.
  EXPECT_EQ(picture_differences(reference, picture, e.text_areas, reference.at(0, 0)), "")
      << e.picture << " against " << reference_file;
  // Twins have no copy in docs/gallery/, as the page shows only the picture of the example they
  // name.
  if (e.twin_of.empty()) {
    EXPECT_TRUE(bytes_of(page_copy_path(e.name)) == bytes_of(reference_file))
        << "docs/gallery/" << e.name << ".png is not the reference: run with "
        << "VELMOR_UPDATE_PICTURES=1";
  }
}

// The manifest is read when the tests are registered, before any of them runs. The example's name
// becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Examples, GalleryPicture, testing::ValuesIn(read_gallery_manifest()),
                         [](const testing::TestParamInfo<GalleryExample>& info) {
                           return info.param.name;
                         });

TEST(GalleryPage, ShowsEveryExampleBesideItsSource) {
  const std::vector<GalleryExample> examples = read_gallery_manifest();
  ASSERT_FALSE(examples.empty()) << "no examples in " << gallery_manifest_path();
  std::set<std::string> names;
  // All names are collected before the twins are checked, so a twin may stand in the manifest
  // ahead of its example. One that named itself would get neither a section nor a reference.
  for (const GalleryExample& e : examples) names.insert(e.name);
  for (const GalleryExample& e : examples)
    EXPECT_TRUE(e.twin_of.empty() || (names.count(e.twin_of) && e.twin_of != e.name))
        << e.name << " is the twin of " << e.twin_of << ", which is no example of its own";
  const std::string page = gallery_page(examples);
  if (updating()) {
    std::ofstream(in_tree("docs/gallery.md"), std::ios::binary) << page;
    GTEST_SKIP() << "wrote docs/gallery.md";
  }
  // Comparing inside EXPECT_TRUE keeps the text of both pages out of the failure output.
  EXPECT_TRUE(read_source_file("docs/gallery.md") == page)
      << "docs/gallery.md does not show the examples as they are: run the gallery tests with "
         "VELMOR_UPDATE_PICTURES=1";
}

TEST(GalleryPage, EveryPictureBelongsToAnExample) {
  // Only examples without a twin_of own a picture, so a file named after a twin counts as stray
  // too. Updating deletes nothing: after a rename the old picture stays in both folders, and this
  // test lists it once for each.
  std::set<std::string> own;
  for (const GalleryExample& e : read_gallery_manifest())
    if (e.twin_of.empty()) own.insert(e.name);
  std::string stray;
  for (const char* folder : {"tests/data/gallery", "docs/gallery"})
    for (const std::string& name : pictures_in(folder))
      if (own.count(name) == 0) stray += std::string(" ") + folder + "/" + name + ".png";
  EXPECT_TRUE(stray.empty()) << "pictures of no gallery example (remove them):" << stray;
}
