// The screenshot key in the real client program: the picture and, beside it, its side file of 256
// masked records, which reads back with the own character's name and the server's address.
#include "e2e/client_run_fixture.h"

#include <cstdint>
#include <string>
#include <vector>

#include "support/person_records.h"
#include "support/side_file_reader.h"

namespace {

// The chat editor of the control panel.
constexpr int32_t kSideFileRunChatX = 300, kSideFileRunChatY = 590;

TEST_F(ClientRunTest, TheScreenshotKeyWritesTheSideFileBesideThePicture) {
  PersonLooks own;
  own.x = 60;
  own.y = 40;
  own.name = "Wanderer";
  const std::string scenario = LoginScenarioText(values) + "await 72\n" +
                               SceneArrivalText(kArrivalScene, 40, 40, 4) + "await 72\n" + "send 2 " +
                               ToHex(PersonHeaderBytes(static_cast<int32_t>(values.loginId), kArrivalScene) +
                                     AppearanceRecordBytes(own)) +
                               "\nawait-type 4\n" + EndOfLogin();
  // The screenshot, then a chat line that tells the server the key has been handled.
  const std::string input =
      Format("200 key alt+P; 210 move %d %d; 212 click %d %d; 216 text hi; 218 key 13", kSideFileRunChatX,
             kSideFileRunChatY, kSideFileRunChatX, kSideFileRunChatY);
  RunLoggedIn(scenario, input);
  const std::string picture = ReadFile(root / "share/bmp10001.bmp");
  EXPECT_EQ(picture.size(), 54u + 800u * 600u * 3u);
  const std::string bytes = ReadFile(root / "share/bmp10001.psf");
  ASSERT_EQ(bytes.size(), 9472u) << ErrorLogText();
  const SideFileContents file = ReadSideFile(bytes);
  EXPECT_EQ(file.captureMode, 1);
  EXPECT_EQ(file.records[1].text, "127.0.0.1");
  EXPECT_EQ(file.records[4].value1, static_cast<int32_t>(values.loginId));
  EXPECT_EQ(file.records[4].text, "Wanderer");
  EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
  EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
}

}  // namespace
