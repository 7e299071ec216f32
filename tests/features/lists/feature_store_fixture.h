// The world of the store group's feature list tests: the choice list world with recorders of the link's
// address and the locally built events (shell), the storage window (growth) and a small art catalogue
// (battle); Confirm and Refuse answer the shared OK/Cancel box.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "features/lists/choice_list_fixture.h"
#include "features/lists/feature_choice_lists.h"
#include "features/lists/feature_lists_stores.h"
#include "services/battle_services.h"
#include "services/growth_services.h"
#include "services/shell_services.h"
#include "support/null_battle_services.h"
#include "support/null_growth_services.h"
#include "support/null_shell_services.h"
#include "ui/window_manager.h"

class StoreShell : public TNullShellServices {
 public:
  std::string SocketAddress() override { return address; }
  void HandleLocalServerEvent(std::string& body) override { events.push_back(body); }
  std::string address;
  std::vector<std::string> events;
};

class StoreGrowth : public TNullGrowthServices {
 public:
  void OpenStorageBoxWindow(int32_t mode) override { calls.push_back(Format("storage window %d", mode)); }
  std::vector<std::string> calls;
};

// Arts by id: their catalogue list group and name.
class StoreArts : public TNullBattleServices {
 public:
  struct Art {
    uint8_t group;
    std::string name;
  };
  std::string ArtName(uint16_t artId) override { return arts.count(artId) ? arts[artId].name : ""; }
  bool ArtCatalogueEntry(uint16_t artId, TArtCatalogueFacts& facts) override {
    if (!arts.count(artId)) return false;
    facts.specialKind = arts[artId].group;
    return true;
  }
  std::map<uint16_t, Art> arts;
};

class FeatureStoreTest : public ChoiceListTest {
 public:
  void TearDown() override {
    question.integerAnswer = nullptr;
    ChoiceListTest::TearDown();
  }
  void ShowKind(int32_t kind, const std::string& payload = "") { ShowFeatureChoiceList(0, kind, payload); }
  // The question asked, answered with OK or Cancel.
  void Confirm() {
    ASSERT_TRUE(question.integerAnswer) << "no question asked";
    question.Confirm();
  }
  void Refuse() {
    ASSERT_TRUE(question.integerAnswer) << "no question asked";
    question.Cancel();
  }
  // A bag slot filled (bag 1..5, slot from 0), the bag's used length grown to hold it.
  void PutInBag(int32_t bag, int32_t slot, uint16_t item, uint16_t word = 0) {
    qo_Role->BagAt(bag)[static_cast<size_t>(slot)] = BagSlot{item, word, 1, 1, 0, 0};
    int32_t& used = qo_Role->BagLength[static_cast<size_t>(bag - 1)];
    used = std::max(used, slot + 1);
  }
  static std::string Hex(const std::string& bytes) { return ToHex(bytes); }

  StoreShell shell;
  StoreGrowth growth;
  StoreArts arts;
  ScopedGlobal<TShellServices> shellScope{ShellServices, &shell};
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &growth};
  ScopedGlobal<TBattleServices> battleScope{BattleServices, &arts};
};
