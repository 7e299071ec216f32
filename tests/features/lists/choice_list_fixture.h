// The world of the server choice list tests: the handler world with a list window, the shared number
// input and OK/Cancel boxes, and recorders of the whisper target, the notices, the item tooltip and the
// store window; Choose and RightChoose pick a row as the window's click does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/format.h"
#include "features/lists/server_choice_lists.h"
#include "hud/command_menu.h"
#include "hud/list_form.h"
#include "hud/lookup_input.h"
#include "hud/standard_dialogs.h"
#include "services/item_services.h"
#include "services/organisation_services.h"
#include "support/byte_builder.h"
#include "support/hex_bytes.h"
#include "support/item_table_fixture.h"
#include "support/list_body_writers.h"
#include "support/null_item_services.h"
#include "support/null_organisation_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/editor.h"
#include "ui/window_manager.h"

class ChoiceListHud : public NoticeRecordingHud {
 public:
  void SetWhisperTarget(int32_t personId) override { whispers.push_back(personId); }
  std::vector<int32_t> whispers;
};

class ChoiceListWorld : public TNullItemServices, public TNullOrganisationServices {
 public:
  void ShowItemTooltip(uint16_t item, uint16_t word, uint8_t byte, int32_t x, int32_t y,
                       int32_t price) override {
    calls.push_back(
        Format("tooltip %u %u %u %d %d %d", unsigned{item}, unsigned{word}, unsigned{byte}, x, y, price));
  }
  void OpenMaterialsWindow(int32_t layout, const std::string& text) override {
    calls.push_back(Format("store window %d '%s'", layout, text.c_str()));
  }
  std::vector<std::string> calls;
};

class ChoiceListTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 1);
    h.TakeQueued();
  }
  void TearDown() override {
    if (form.Showing) form.CloseList();
    // A look-up input a list asked for goes with the world, not into the next test; without a window
    // manager the test owns it.
    if (TDox_TextInputForm* input = Dox_TextInputForm) {
      input->CloseAndFree();
      if (qo_MenuHandler != nullptr) {
        qo_MenuHandler->FlushQueues();
      } else {
        delete input;
      }
    }
    WorldHandlerTest::TearDown();
  }
  void Show(int32_t kind, int32_t value, const std::string& payload) {
    ShowServerChoiceList(kind, value, payload);
  }
  // A left or right click on the row (from 1): the list closes first when its flag says so.
  void Choose(int32_t row) {
    ASSERT_TRUE(form.OnChoose) << "the list has no choice";
    const TListRowEvent choose = form.OnChoose;
    if (form.CloseOnChoose) form.CloseList();
    choose(row);
  }
  void RightChoose(int32_t row) {
    ASSERT_TRUE(form.OnRightChoose) << "the list has no right choice";
    const TListRowEvent choose = form.OnRightChoose;
    if (form.CloseOnRightChoose) form.CloseList();
    choose(row);
  }
  // The number typed into the shared input and OK (or Cancel) pressed.
  void AnswerNumber(const std::string& typed, bool ok = true) {
    input.Editor().SetText(typed);
    if (ok) {
      input.Confirm();
    } else {
      input.Cancel();
    }
  }
  std::vector<std::string> Sent() { return h.TakeQueued(); }

  ChoiceListHud hud;
  ChoiceListWorld world;
  ItemTableFixture items;
  TDox_Form form;
  Tqo_TextInputForm input;
  Tqo_CommandForm commandForm;
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commandForm};
  ScopedGlobal<TDox_Form> formScope{Dox_Form, &form};
  ScopedGlobal<Tqo_TextInputForm> inputScope{qo_TextInputForm, &input};
  ScopedGlobal<TItemServices> itemScope{ItemServices, &world};
  ScopedGlobal<TOrganisationServices> orgScope{OrganisationServices, &world};
};
