// The transport items' place question: the look-up input of the places asks, and its answer stores the
// place number of the text and asks for the teleport in the item's mode (1 for 58117, 3 for 48022) while
// the own person stands in the scene; an unknown place is refused with its notice, and Cancel does
// nothing. The look-up input's place list and the teleport place numbers are one table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/teleport_places.h"
#include "features/companions/role_services.h"
#include "hud/lookup_input.h"
#include "link/game_state_hooks.h"
#include "support/catalogue_test.h"
#include "support/scoped_global.h"
#include "ui/editor.h"
#include "ui/window_manager.h"

namespace {

constexpr uint32_t kOwnId = 4321;

class TransportPlaceTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    role.SetOwnId(kOwnId);
    OwnRoleIdHook = [] { return kOwnId; };
  }
  void TearDown() override {
    if (Dox_TextInputForm != nullptr) Dox_TextInputForm->CloseAndFree();
    manager.FlushQueues();
    qo_MsgSender = nullptr;
    OwnRoleIdHook = nullptr;
    CatalogueTest::TearDown();
  }
  // The teleport request of the mode as the builder queues it from a restarted sequence.
  std::string Teleport(uint8_t mode) {
    RestartSequence();
    sender_.SendForceCmd(34, mode);
    return SentHex();
  }

  Tqo_Role role;
  TickerNotices hud;
  Tqo_MenuHandler manager;
  Tqo_ManManager manManager;
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_ManManager> manScope{qo_ManManager, &manManager};
};

TEST_F(TransportPlaceTest, TheAnswerStoresThePlaceAndAsksForTheTeleportInTheItemsMode) {
  struct Case {
    const char* name;
    uint16_t item;
    bool ok;
    const char* place;  // UTF-8
    bool ownInScene;
    uint8_t storedPlace;
    int32_t mode;  // the teleport request's mode, 0 for none
    const char* notice;
  };
  const std::vector<Case> cases = {
      {"the first town by 58117", 58117, true, "洛阳", true, 1, 1, ""},
      {"the last famous place by 48022", 48022, true, "神龙岛", true, 75, 3, ""},
      {"a headquarters", 58117, true, "丐帮总坛", true, 45, 1, ""},
      {"an unknown place", 58117, true, "无名村", true, 0, 0, "您无法传送到此处"},
      {"the own person not in the scene", 48022, true, "洛阳", false, 1, 0, ""},
      {"cancelled", 58117, false, "洛阳", true, 9, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    role.TeleportPlace = 9;
    if (c.ownInScene && manManager.IndexOfId(kOwnId) < 0) {
      ASSERT_NE(manManager.EnterScene(200, 200), nullptr);
    }
    if (!c.ownInScene) manManager.LeaveScene();
    AskTransportPlace(c.item);
    ASSERT_NE(Dox_TextInputForm, nullptr);
    EXPECT_EQ(Dox_TextInputForm->inputKind, kLookupPlaces);
    const std::string expected = c.mode != 0 ? Teleport(static_cast<uint8_t>(c.mode)) : "";
    RestartSequence();
    Dox_TextInputForm->editor->SetText(Utf8ToGb(c.place));
    if (c.ok) {
      Dox_TextInputForm->OkClick();
    } else {
      Dox_TextInputForm->CancelClick();
    }
    manager.FlushQueues();
    EXPECT_EQ(Dox_TextInputForm, nullptr);
    EXPECT_EQ(role.TeleportPlace, c.storedPlace);
    EXPECT_EQ(SentHex(), expected);
    EXPECT_EQ(hud.texts, std::string(c.notice).empty() ? std::vector<std::string>{}
                                                       : std::vector<std::string>{Utf8ToGb(c.notice)});
    hud.texts.clear();
  }
}

TEST_F(TransportPlaceTest, TheLookUpInputOffersTheTeleportPlacesInTheirNumbers) {
  const std::vector<std::string>& all = LookupPlaceNames(5);
  ASSERT_EQ(all.size(), TeleportPlaceNames.Size());
  for (int32_t n = TeleportPlaceNames.Low(); n <= TeleportPlaceNames.High(); ++n) {
    EXPECT_EQ(all[static_cast<size_t>(n - 1)], TeleportPlaceNames[n]) << n;
    EXPECT_EQ(TeleportPlaceNumber(TeleportPlaceNames[n]), n);
  }
  // Each category is its run of numbers.
  size_t listed = 0;
  for (int32_t c = 0; c < 5; ++c) {
    const std::vector<std::string>& names = LookupPlaceNames(c);
    ASSERT_EQ(static_cast<int32_t>(names.size()), kTeleportCategoryFirst[c + 1] - kTeleportCategoryFirst[c]);
    EXPECT_EQ(names.front(), TeleportPlaceNames[kTeleportCategoryFirst[c]]) << c;
    listed += names.size();
  }
  EXPECT_EQ(listed, all.size());
}

}  // namespace
