// A picture a window asks the store for and no archive holds is named in the error log once a run,
// whatever its letter case and however often it is asked for; a picture held is not named.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "media/picture_store.h"
#include "media/picture_store_setup.h"
#include "platform/display_surfaces.h"
#include "support/block_canvas.h"
#include "support/error_log_capture.h"
#include "support/interface_picture_census.h"
#include "support/scoped_global.h"
#include "ui/interface_pictures.h"

namespace {

size_t MissCount(const std::string& log, const std::string& line) {
  size_t count = 0;
  for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++count;
  return count;
}

TEST(InterfacePictureMissesTest, EachMissingPictureIsNamedOnceAndAHeldOneNever) {
  TDXDraw display;
  display.Initialize(800, 600);
  const std::unique_ptr<Tqo_CachePicDB> store =
      PictureStoreOf({{"frm004", Canvas(4, 4, kGold).PictureEntry()}}, display.DDraw());
  const ScopedGlobal<Tqo_CachePicDB> useStore(qo_CachePicDB, store.get());
  const ErrorLogCapture log;
  EXPECT_GE(FindInterfacePictureId("FRM004"), 0);
  EXPECT_EQ(FindInterfacePictureId("sys001"), -1);
  EXPECT_EQ(FindInterfacePictureId("SYS001"), -1);
  EXPECT_EQ(FindInterfacePictureId("sys001"), -1);
  EXPECT_EQ(FindInterfacePictureId(""), -1);
  const std::string text = log.Text();
  EXPECT_EQ(MissCount(text, "missing interface picture <sys001>"), 1u) << text;
  EXPECT_EQ(MissCount(text, "missing interface picture"), 1u) << text;
}

}  // namespace
