// The faction feature points window: the starting values by founding kind (a kind outside the table
// reads the body), points spent and taken back with plus and minus, Cancel, and the 161/20 of OK.
#include "features/organisations/faction_feature_form.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "login/new_role_form.h"
#include "support/catalogue_test.h"
#include "support/hex_bytes.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/window_manager.h"

namespace {

using TValues = std::array<int16_t, TDox_MyFactionFeature::kFeatures>;

// Fixture for driving the real window without a server: the base class's sender_ becomes the
// global message sender, so a test can read back what OK would send, and the local manager stands
// in for the game's window manager.
class FactionFeatureTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
  }
  // The window is closed and the queues flushed while the sender and manager are still installed,
  // and the base teardown runs last. The null check covers tests that have already closed their
  // window.
  void TearDown() override {
    if (Dox_MyFactionFeature != nullptr) Dox_MyFactionFeature->CloseWindow();
    manager.FlushQueues();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // Goes through the public opening function. An opening is ignored while a window exists, so a
  // test must close the old one and flush before it can load new values. The returned reference
  // ends with the window.
  TDox_MyFactionFeature& Open(int32_t kind, const std::string& body = {}) {
    OpenFactionFeatureWindow(kind, body);
    EXPECT_NE(Dox_MyFactionFeature, nullptr);
    return *Dox_MyFactionFeature;
  }
  // Counts by the visible flag and dereferences every entry, so the ten buttons must exist even
  // when they are hidden.
  static int32_t Shown(const std::array<Tqo_AddButton*, 10>& buttons) {
    int32_t shown = 0;
    for (const Tqo_AddButton* b : buttons) shown += b->visible ? 1 : 0;
    return shown;
  }

  Tqo_MenuHandler manager;
  // Declared after manager because it takes its address; members are destroyed in reverse order,
  // so the scope also ends before the manager does.
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
};

TEST_F(FactionFeatureTest, FoundingKindsTakeTheirRowAndOtherKindsReadTheBody) {
  // Body: 3 points, values 5, -2, 300 and zeros; a cut body reads the missing values as 0.
  const std::string body = HexBytes("03 05 00 FE FF 2C 01") + std::string(14, '\0');
  struct Case {
    int32_t kind;
    std::string body;
    uint8_t points;
    TValues values;
  };
  // The body is one points byte, then ten little-endian 16-bit values: FE FF is -2 and 2C 01 is
  // 300. Cut to four bytes it ends inside the second value, whose missing high byte reads as 0,
  // giving 0x00FE = 254 instead of -2. Kinds 1 and 12 get the same body to show that a table row
  // wins over it.
  const std::vector<Case> cases = {
      {1, body, 10, {-50, -50, 0, 0, 0, 0, 0, -30, -30, -30}},
      {7, "", 10, {-50, 20, -30, -30, -30, -30, -30, -30, -30, -30}},
      {12, body, 10, {-50, -50, 0, 0, 0, 0, 0, 0, 0, 0}},
      {0, body, 3, {5, -2, 300, 0, 0, 0, 0, 0, 0, 0}},
      {13, body, 3, {5, -2, 300, 0, 0, 0, 0, 0, 0, 0}},  // past the table: read as kind 0
      {-1, body.substr(0, 4), 3, {5, 0xFE, 0, 0, 0, 0, 0, 0, 0, 0}},
      {0, "", 0, {}},
  };
  for (const Case& c : cases) {
    TDox_MyFactionFeature& window = Open(c.kind, c.body);
    EXPECT_EQ(window.pointsLeft, c.points) << c.kind;
    EXPECT_EQ(window.values, c.values) << c.kind;
    EXPECT_EQ(window.baseValues, c.values) << c.kind;
    EXPECT_EQ(manager.modalWindow, &window);
    // Plus buttons depend on the points left, not on the feature, so they show or hide together.
    // No minus shows yet because each value still equals its loaded one.
    EXPECT_EQ(Shown(window.plusButtons), c.points > 0 ? 10 : 0) << c.kind;
    EXPECT_EQ(Shown(window.minusButtons), 0) << c.kind;
    window.CloseWindow();
    manager.FlushQueues();
    EXPECT_EQ(Dox_MyFactionFeature, nullptr);
  }
}

TEST_F(FactionFeatureTest, PlusSpendsPointsAndMinusGivesThemBackDownToTheLoadedValue) {
  TDox_MyFactionFeature& window = Open(0, HexBytes("03") + std::string(20, '\0'));
  // A second opening while the window exists is ignored.
  OpenFactionFeatureWindow(1, {});
  EXPECT_EQ(window.pointsLeft, 3);
  // The press carries the feature number counted from 1, so 1 changes values[0].
  for (int i = 0; i < 3; ++i) window.plusButtons[0]->onTagPress(1);
  EXPECT_EQ(window.values[0], 3);
  EXPECT_EQ(window.pointsLeft, 0);
  EXPECT_EQ(window.valueColours[0], TDox_MyFactionFeature::kRaisedColour);
  EXPECT_EQ(Shown(window.plusButtons), 0);
  EXPECT_TRUE(window.minusButtons[0]->visible);
  window.Raise(2);  // no points left
  EXPECT_EQ(window.values[1], 0);

  // A single point given back is enough to bring back the whole column of plus buttons.
  window.Lower(1);
  EXPECT_EQ(Shown(window.plusButtons), 10);
  window.Lower(1);
  window.Lower(1);
  EXPECT_EQ(window.values[0], 0);
  EXPECT_EQ(window.pointsLeft, 3);
  EXPECT_FALSE(window.minusButtons[0]->visible);
  EXPECT_EQ(window.valueColours[0], TDox_MyFactionFeature::kUnchangedColour);
  window.Lower(1);  // never below the loaded value
  EXPECT_EQ(window.values[0], 0);
  EXPECT_EQ(window.pointsLeft, 3);

  // Spends two of the three points on different features, the last one included, so Revert has to
  // restore both the values and the points.
  window.Raise(10);
  window.Raise(4);
  window.Revert();
  EXPECT_EQ(window.values, TValues{});
  EXPECT_EQ(window.pointsLeft, 3);
  EXPECT_EQ(Shown(window.minusButtons), 0);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(FactionFeatureTest, OkSendsThePointsLeftAndTheTenValues) {
  TDox_MyFactionFeature& window = Open(9);
  window.Raise(1);
  window.Raise(10);
  window.Raise(10);
  window.Confirm();
  // Kind 9 starts with 10 points, and three raises leave 07. The first value went from 20 to 21
  // (15 00), the last from -30 to -28 (E4 FF); the others go out as loaded, CE FF being -50 and E2
  // FF -30.
  EXPECT_EQ(SentHex(),
            ToHex(HexBytes("A1 14 07 15 00 CE FF E2 FF E2 FF E2 FF E2 FF E2 FF E2 FF E2 FF E4 FF")));
  // Without this flush the next Open could still meet the old window and ignore its body.
  manager.FlushQueues();
  EXPECT_EQ(Dox_MyFactionFeature, nullptr);

  // With no points the values go back unchanged.
  Open(0, std::string(21, '\0')).Confirm();
  EXPECT_EQ(SentHex(), ToHex(HexBytes("A1 14 00") + std::string(20, '\0')));
}

}  // namespace
