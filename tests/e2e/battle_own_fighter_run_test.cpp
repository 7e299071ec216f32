// The own fighter on the demo's battle screen, in the real client: its name, the own character's, stands
// in side 1's yellow over its figure, and its figure is drawn in the body model of the own character's
// profession, which the server changed before the battle (message 175/5: the demo world's blue coat of
// model 1 becomes the red coat of model 3).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "e2e/client_run_fixture.h"
#include "support/byte_builder.h"
#include "support/demo_battle.h"
#include "support/hex_bytes.h"

namespace {

constexpr uint16_t kSideOneYellow = 0xFFE0;
constexpr uint8_t kRedCoatModel = 3;

// The demo battle's scenario with the own character's rank bytes changed just before the battle starts:
// the second rank byte (the profession, the body model) `profession`, the first 0.
std::string ScenarioWithProfession(const LoginScenarioValues& values, uint8_t profession) {
  std::string text = DemoBattleScenarioText(values);
  const std::string ranks = "# The own character's profession changes.\nsend 175 " +
                            ToHex(std::string(1, '\x05') + Le32(values.loginId) +
                                  std::string(1, static_cast<char>(profession)) + std::string(1, '\0')) +
                            "\n";
  const size_t battle = text.find("# A battle starts");
  text.insert(battle == std::string::npos ? text.size() : battle, ranks);
  return text;
}

TEST_F(ClientRunTest, TheOwnFighterShowsItsNameAndIsDrawnInTheOwnProfession) {
  CopyDemoInstallation();
  const std::string picture = out / "own_fighter.bmp";
  // The client stops by itself at 15 s, the battle long drawn: its last picture has no box over the arena,
  // as the server's end of the login would leave.
  RunLoggedIn(LoginScenarioText(values) + "await 72\n" + ScenarioWithProfession(values, kRedCoatModel) +
                  "await-close\n",
              "", {"--run-ms", "15000", "--save-picture", picture});
  const std::string bmp = ReadFile(picture);
  ASSERT_EQ(bmp.substr(0, 2), "BM");
  const auto [feetX, feetY] = DemoFighterFeet(kDemoOwnCell);
  // The coat on the upright through the own cell, within 45 pixels above the feet: red, not blue.
  int32_t red = 0, blue = 0;
  for (int32_t above = 0; above <= 45; ++above) {
    const SavedPixel p = SavedPixelAt(bmp, feetX, feetY - above);
    red += p.r > 2 * p.g && p.r > 2 * p.b ? 1 : 0;
    blue += p.b > 2 * p.r && p.b > 2 * p.g ? 1 : 0;
  }
  EXPECT_GE(red, 10) << "the red coat of model 3 above " << feetX << "," << feetY;
  EXPECT_EQ(blue, 0) << "no blue coat of model 1";
  // The name's glyphs over the figure (its line starts 131 pixels above the label point, which lies below
  // the feet), centred on the own column.
  int32_t glyphs = 0, first = feetX + 100, last = feetX - 100;
  for (int32_t y = feetY - 125; y <= feetY - 100; ++y)
    for (int32_t x = feetX - 100; x <= feetX + 100; ++x)
      if (ShowsColour(SavedPixelAt(bmp, x, y), kSideOneYellow)) {
        ++glyphs;
        first = std::min(first, x);
        last = std::max(last, x);
      }
  EXPECT_GT(glyphs, 20) << "the own name over the figure";
  EXPECT_LE(std::abs((first + last) / 2 - feetX), 8) << first << ".." << last;
  if (red < 10 || glyphs <= 20) std::ofstream("battle_own_fighter.bmp", std::ios::binary) << bmp;
  EXPECT_EQ(ErrorLogText().find("message "), std::string::npos) << ErrorLogText();
}

}  // namespace
