// Persons' night looks end to end: the server's clock message (51) sets the game clock's period; below
// period 3 it is night, and a person wearing the glowing clothes (27068) is drawn half-transparent, where
// by day it looks like any other person. Two persons of the same body and facing stand side by side on
// the black ground of the world-entry scene, one in the glowing clothes: the saved picture compares them
// point by point (checked by eye once: at night the glowing one is a checkerboard of its body).
#include "e2e/client_run_fixture.h"

#include "support/demo_world.h"
#include "support/person_records.h"

namespace {

constexpr uint16_t kGlowingClothes = 27068;
constexpr int32_t kGlowingPerson = 6001;
constexpr int32_t kPlainPerson = 6002;
// The two persons' feet, 300 pixels apart, clear of the own person at (400, 300); the scene's view stands
// at its corner.
constexpr uint16_t kGlowingX = 200, kPlainX = 500, kPersonsY = 250;
// The box around a person's feet that holds its body (below its name plate).
constexpr int32_t kBoxLeft = -60, kBoxRight = 60, kBoxTop = -80, kBoxBottom = 10;

PersonLooks NightRunPerson(uint16_t x, uint16_t clothes) {
  PersonLooks looks;
  looks.x = x;
  looks.y = kPersonsY;
  looks.facing = 4;
  looks.name = "Walker";
  looks.secondRank = 1;  // body model 1
  looks.lookCodes[1] = clothes;
  return looks;
}

class NightLooksRunTest : public ClientRunTest {
 protected:
  // The saved picture of the world-entry scene with both persons at the game clock `clock`.
  std::string Run(int32_t clock, const std::string& name) {
    ScratchDir(root / "share").Write("role/boy01.mrg", MakeMrgArchive(DemoBodyEntries(1)));
    std::string scenario = LoginScenarioText(values) + "await 72\n";
    scenario += "send 51 " + ToHex(Le32(static_cast<uint32_t>(clock)) + Le32(0)) + "\n";
    scenario += "send 2 " +
                ToHex(PersonHeaderBytes(kGlowingPerson, kWorldEntryScene) +
                      AppearanceRecordBytes(NightRunPerson(kGlowingX, kGlowingClothes)) +
                      PersonHeaderBytes(kPlainPerson, kWorldEntryScene) +
                      AppearanceRecordBytes(NightRunPerson(kPlainX, 0))) +
                "\n";
    scenario += "await-close\n";
    const std::string picture = out / (name + ".bmp");
    RunLoggedIn(scenario, "", {"--fake-clock", "--run-ms", "12000", "--save-picture", picture});
    EXPECT_EQ(ErrorLogText().find("message 51"), std::string::npos) << ErrorLogText();
    EXPECT_EQ(ReadFile(out / "client.err").find("AddressSanitizer"), std::string::npos);
    EXPECT_EQ(ReadFile(out / "client.err").find("runtime error"), std::string::npos);
    picture_ = ReadFile(picture);
    pictureName_ = name;
    return picture_;
  }
  // A failed run leaves its picture beside the test output.
  void TearDown() override {
    if (HasFailure() && !picture_.empty())
      std::ofstream("night_looks_" + pictureName_ + ".bmp", std::ios::binary) << picture_;
  }

  // The plain person's body points (those not of the black ground, which holds only the lowest bits)
  // and how the glowing person shows them: alike, as ground, or following the checkerboard of a
  // half-transparent figure (the body kept where x + y is odd, the ground elsewhere).
  struct Comparison {
    int body = 0, alike = 0, checkerboard = 0, groundDiffers = 0;
  };
  static Comparison Compare(const std::string& bmp) {
    const auto ground = [](const SavedPixel& p) { return p.r + p.g + p.b <= 3; };
    Comparison c;
    for (int32_t dy = kBoxTop; dy <= kBoxBottom; ++dy) {
      for (int32_t dx = kBoxLeft; dx <= kBoxRight; ++dx) {
        const SavedPixel plain = SavedPixelAt(bmp, kPlainX + dx, kPersonsY + dy);
        const SavedPixel glow = SavedPixelAt(bmp, kGlowingX + dx, kPersonsY + dy);
        const bool same = plain.r == glow.r && plain.g == glow.g && plain.b == glow.b;
        if (ground(plain)) {
          if (!same) ++c.groundDiffers;
          continue;
        }
        ++c.body;
        if (same) ++c.alike;
        const bool kept = (kGlowingX + dx + kPersonsY + dy) % 2 != 0;
        if (kept ? same : ground(glow)) ++c.checkerboard;
      }
    }
    return c;
  }

  std::string picture_, pictureName_;
};

TEST_F(NightLooksRunTest, TheGlowingClothesLookLikeAnyOtherByDay) {
  // Period 6 (clock 6 * 8 + 3), step 3.
  const Comparison c = Compare(Run(51, "day"));
  EXPECT_GT(c.body, 500);
  EXPECT_EQ(c.alike, c.body) << c.checkerboard << " on the checkerboard";
  EXPECT_EQ(c.groundDiffers, 0);
}

TEST_F(NightLooksRunTest, AtNightTheGlowingClothesDrawThePersonHalfTransparent) {
  // Period 1 (clock 1 * 8 + 3), step 3.
  const Comparison c = Compare(Run(11, "night"));
  EXPECT_GT(c.body, 500);
  EXPECT_EQ(c.checkerboard, c.body) << c.alike << " alike";
  EXPECT_LT(c.alike, c.body * 2 / 3);
  EXPECT_EQ(c.groundDiffers, 0);
}

}  // namespace
