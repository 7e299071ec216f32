// The world of the store handlers and their list choices: the own character (id 500, money and bags),
// a small item table, the list window, the shared number input and a window manager, with the safe-box,
// porter, pose, teleport, feature-list, look-up and tooltip calls recorded as texts.
#pragma once

#include <string>
#include <vector>

#include "hud/list_form.h"
#include "hud/standard_dialogs.h"
#include "services/companion_services.h"
#include "services/growth_services.h"
#include "services/item_services.h"
#include "services/list_window_services.h"
#include "support/item_table_fixture.h"
#include "support/null_companion_services.h"
#include "support/null_growth_services.h"
#include "support/null_item_services.h"
#include "support/null_list_window_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

class StorageRecorder : public TNullGrowthServices,
                        public TNullCompanionServices,
                        public TNullListWindowServices,
                        public TNullItemServices {
 public:
  void OpenSafeBoxWindow(int32_t mode) override;
  void OpenPorterWindow(bool singleItem) override;
  void SetPorterFee(int32_t fee, const std::string& itemName) override;
  bool PorterFlag() override { return porterSwitch; }
  bool PorterSingleItem() override { return singleItem; }
  int32_t PorterCount() override { return porterCount; }
  bool PorterFeeFlag() override { return feeFlag; }
  bool SafeBoxStorageOpen() override { return storageOpen; }
  void SafeBoxWithdrawAnswered() override { calls.push_back("withdraw answered"); }
  void AnswerPorterQuestion(bool ok, int32_t tag) override;
  void AnswerPorterAmount(bool ok, int32_t amount) override;
  void AnswerMoneyHouseDeposit(bool ok, int32_t amount) override;
  void AnswerGrantorWithdraw(bool ok, int32_t amount) override;
  bool PersonInPose(int32_t personId) override { return personId == posing; }
  void StartPersonPose(int32_t personId, bool on, int32_t kind) override;
  void AnswerMemoryTeleport(bool ok, int32_t tag) override;
  void ShowFeatureChoiceList(int32_t skip, int32_t kind, const std::string& payload) override;
  Tqo_GrBasic* LookupInputForm() override { return lookupForm; }
  void AskLookupText(int32_t kind, const std::string& prompt, TTextAnswerEvent answer) override;
  void ShowItemTooltip(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t x, int32_t y,
                       int32_t price) override;
  // The calls so far; the list is emptied.
  std::vector<std::string> TakeCalls();

  bool porterSwitch = false;
  bool singleItem = false;
  bool feeFlag = false;
  bool storageOpen = true;
  int32_t porterCount = 0;
  int32_t posing = -1;
  // The look-up input that is open (none by default).
  Tqo_GrBasic* lookupForm = nullptr;
  TTextAnswerEvent lookupAnswer;
  std::vector<std::string> calls;
};

class StorageWorldTest : public WorldHandlerTest {
 public:
  static constexpr int32_t kStorageOwn = 500;
  // Items of the table: 40301 "Sword" (weight 5, 9 uses), 300 "Rice", 500 "Tea", 41000 "Seal" (transfer
  // class 12), 42000 with a name of 23 bytes, "A" and eleven GB characters.
  void SetUp() override;
  void TearDown() override;
  // The message's body in hex as the handlers queued it, each message once.
  std::vector<std::string> Sent() { return h.TakeQueued(); }
  std::string Notices() { return hud.TakeNotices(); }

  NoticeRecordingHud hud{true};
  StorageRecorder recorder;
  ItemTableFixture items;
  Tqo_MenuHandler manager;
  TDox_Form list;
  Tqo_TextInputForm input;

 private:
  ScopedGlobal<TGrowthServices> growthScope_{GrowthServices, &recorder};
  ScopedGlobal<TCompanionServices> companionScope_{CompanionServices, &recorder};
  ScopedGlobal<TListWindowServices> listScope_{ListWindowServices, &recorder};
  ScopedGlobal<TItemServices> itemScope_{ItemServices, &recorder};
  ScopedGlobal<Tqo_MenuHandler> managerScope_{qo_MenuHandler, &manager};
  ScopedGlobal<TDox_Form> formScope_{Dox_Form, &list};
  ScopedGlobal<Tqo_TextInputForm> inputScope_{qo_TextInputForm, &input};
};
