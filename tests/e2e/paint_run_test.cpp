// The world drawn whole by the real client: after the login the demo world is entered, its persons come
// and walk and one of them chats; the client's last frame, saved as a picture, shows the scene map with
// its house, the own person, the ring on the ground and the chat line, and the run leaves the error log
// without a message fault.
#include <cstdint>

#include "e2e/client_run_fixture.h"
#include "support/demo_world.h"

namespace {

// A pixel of a 24-bit bottom-up BMP as written by the client's --save-picture.
struct PaintRunPixel {
  int r, g, b;
};

PaintRunPixel PaintRunPixelAt(const std::string& bmp, int32_t x, int32_t y) {
  constexpr int32_t kWidth = 800, kHeight = 600, kHeader = 54;
  const size_t at = kHeader + (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 3;
  if (bmp.size() < kHeader + kWidth * kHeight * 3) return {-1, -1, -1};
  return {static_cast<uint8_t>(bmp[at + 2]), static_cast<uint8_t>(bmp[at + 1]),
          static_cast<uint8_t>(bmp[at])};
}

TEST_F(ClientRunTest, TheWorldIsDrawnWithItsSceneMapPersonsGroundItemAndChat) {
  WriteDemoWorld(ScratchDir(root / "share"));
  const std::string picture = out / "world.bmp";
  RunLoggedIn(LoginScenarioText(values) + "await 72\n" + DemoWorldScenarioText(values, 2) + EndOfLogin(), "",
              {"--save-picture", picture});
  const std::string bmp = ReadFile(picture);
  ASSERT_EQ(bmp.substr(0, 2), "BM");
  // The view is centred on the own person at (800, 620): the house's roof at map (690, 430), the own
  // person's coat 30 pixels above its feet in the middle of the screen, grass at the top left.
  const PaintRunPixel roof = PaintRunPixelAt(bmp, 290, 110);
  EXPECT_GT(roof.r, 2 * roof.g) << "roof " << roof.r << "," << roof.g << "," << roof.b;
  const PaintRunPixel coat = PaintRunPixelAt(bmp, 400, 270);
  EXPECT_GT(coat.b, 2 * coat.r) << "coat " << coat.r << "," << coat.g << "," << coat.b;
  // The ring lying on the ground at map (880, 660): its red stone 11 pixels above that point.
  const PaintRunPixel stone = PaintRunPixelAt(bmp, kDemoItemX - 400, kDemoItemY - 320 - 11);
  EXPECT_GT(stone.r, 3 * stone.g) << "ring " << stone.r << "," << stone.g << "," << stone.b;
  const PaintRunPixel grass = PaintRunPixelAt(bmp, 5, 200);
  EXPECT_GT(grass.g, grass.r + 40) << "grass " << grass.r << "," << grass.g << "," << grass.b;
  EXPECT_EQ(ErrorLogText().find("message "), std::string::npos) << ErrorLogText();
  EXPECT_NE(ReadFile(out / "chat.txt").find("Hello, traveller!"), std::string::npos);
}

}  // namespace
