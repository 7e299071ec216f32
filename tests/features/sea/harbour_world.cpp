// The shipyard and harbour window tests' world.
#include "harbour_world.h"

#include <vector>

#include "common/format.h"
#include "features/sea/build_ship.h"
#include "features/sea/main_sel_form.h"
#include "features/sea/new_boat_form.h"
#include "features/sea/sea_live.h"
#include "features/sea/ship_choice_form.h"
#include "features/sea/ship_item_form.h"
#include "hud/list_form.h"
#include "items/item_table.h"
#include "media/resource_root.h"
#include "support/item_file_writer.h"
#include "support/sea_ship_files.h"
#include "support/window_globals.h"
#include "ui/editor.h"

namespace {

// The shipyard's materials (woods and irons of the ship classes), all of the third bag.
constexpr uint16_t kShipMaterials[] = {44151, 44152, 44153, 44154, 44155, 44169, 44016, 44017, 44018, 44019};

}  // namespace

// The scopes go in before anything that may look up the window manager, the input form or the
// services, and TearDown undoes these steps in the opposite order.
void HarbourWorldTest::SetUp() {
  StartWorld(hud, kWorldOwnId, 9804);
  managerScope_.emplace(qo_MenuHandler, &manager);
  inputScope_.emplace(qo_TextInputForm, &input);
  // Registered, so that focusing its editor shows it.
  manager.AddWindow(&input);
  commandScope_.emplace(qo_CommandForm, &command);
  seaScope_.emplace(SeaServices, &SeaLive());
  listsScope_.emplace(ListWindowServices, &lists);
  // The former root is kept before it is overwritten, because TearDown puts it back. The switch
  // also has to precede LoadItemTable, since the item file is written under h.root.
  keptRoot_ = ResourceRoot;
  ResourceRoot = h.root.Path();
  WriteSampleShipFiles(h.root.Path());
  std::vector<ItemDefinition> items;
  for (uint16_t id : kShipMaterials) {
    ItemDefinition item = MakeItemDefinition(id, Format("wood%d", id));
    item.ItemKind = 18;
    items.push_back(item);
  }
  // The file begins with one raw record, id 1 named "zero", and only the material records behind
  // it are scrambled.
  h.root.Write("dat/item3.dat", RawItemRecord(MakeItemDefinition(1, "zero")) + ScrambledItemRecords(items));
  ASSERT_EQ(LoadItemTable(), "");
  // What the preparation queued is thrown away, so a test's first Sent() and Notices() report only
  // its own actions.
  h.TakeQueued();
  hud.TakeNotices();
}

void HarbourWorldTest::TearDown() {
  // The queues are flushed and the windows dropped while the manager and the services are still
  // installed. The scopes follow, and the base world goes last.
  manager.FlushQueues();
  manager.RemoveWindow(&input);
  DropRegisteredWindow(manager, Dox_MainSelForm);
  DropRegisteredWindow(manager, Dox_DoNewBoat);
  DropRegisteredWindow(manager, Dox_SelReBuildShip);
  DropRegisteredWindow(manager, Dox_Form);
  DropRegisteredWindow(manager, Dox_DoShipItem);
  DestroyBuildShip();
  ClearItemTable();
  ResourceRoot = keptRoot_;
  listsScope_.reset();
  seaScope_.reset();
  commandScope_.reset();
  inputScope_.reset();
  managerScope_.reset();
  WorldHandlerTest::TearDown();
}

std::string HarbourWorldTest::Sent() {
  std::string out;
  // The separator is put before the second and later messages, so a single message stands alone
  // and an empty queue gives an empty string.
  for (const std::string& message : h.TakeQueued()) out += (out.empty() ? "" : " | ") + message;
  return out;
}

void HarbourWorldTest::SetMoney(uint32_t money) {
  qo_Role->Money = money;
}

void HarbourWorldTest::SetSkill(int32_t skill, uint8_t level) {
  // Skills count from 1 but the array from 0: skill 1 writes entry 0. A skill of 0 would turn into
  // a huge index.
  qo_Role->LifeSkills[static_cast<size_t>(skill - 1)].level = level;
}

void HarbourWorldTest::GiveItems(uint16_t item, int32_t count) {
  for (int32_t i = 0; i < count; ++i) qo_Role->AddItem(item, 0, 1, 0);
}

void HarbourWorldTest::AnswerText(const std::string& text) {
  input.Editor().SetText(text);
  input.Confirm();
}

void HarbourWorldTest::CancelText() {
  input.Cancel();
}
