// The headquarters windows: the catalogues and their choice by map and siege, the templates file (its
// size rule, clipped names and replacing write), the arrangement window on a template map and elsewhere
// (buttons, stock, variants, finish, cancel, what 147/5 leaves out, saving and loading templates with the
// balance), the store window's names and lines, and the use of placed pieces with the cabinet menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/errors.h"
#include "common/format.h"
#include "common/language.h"
#include "features/housing/housing_lists.h"
#include "features/housing/housing_live.h"
#include "features/housing/hq_catalogues.h"
#include "features/housing/hq_piece_use.h"
#include "features/housing/hq_templates.h"
#include "features/housing/hq_zone_store_form.h"
#include "features/housing/hq_zone_work_form.h"
#include "media/resource_root.h"
#include "platform/files.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "services/growth_services.h"
#include "services/housing_services.h"
#include "services/shell_services.h"
#include "support/catalogue_test.h"
#include "support/null_actor_services.h"
#include "support/null_growth_services.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "ui/buttons.h"
#include "ui/combo_box.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/window_manager.h"

namespace {

// Sample maps on both sides of each range: 9601 and 9605 give A, 9606 and 9613 give C, and 9614,
// one past that, has no catalogue.
TEST(HqCatalogues, TheCatalogueOfAMapAndTheBaseKindOfAPiece) {
  EXPECT_EQ(CatalogueOfMap(9601, false), THqCatalogue::A);
  EXPECT_EQ(CatalogueOfMap(9605, false), THqCatalogue::A);
  EXPECT_EQ(CatalogueOfMap(9606, false), THqCatalogue::C);
  EXPECT_EQ(CatalogueOfMap(9613, false), THqCatalogue::C);
  EXPECT_EQ(CatalogueOfMap(9701, false), THqCatalogue::B);
  // The flag wins over the map number: 9610 lies between two maps that give C, yet with true it
  // gives A.
  EXPECT_EQ(CatalogueOfMap(9610, true), THqCatalogue::A);
  EXPECT_EQ(CatalogueOfMap(9614, false), THqCatalogue::None);
  // Battle 12 depends on the map (9602 counts, 9604 does not), while battle 15 counts even with
  // map 0.
  EXPECT_TRUE(IsHqSiegeBattle(12, 9602));
  EXPECT_FALSE(IsHqSiegeBattle(12, 9604));
  EXPECT_TRUE(IsHqSiegeBattle(15, 0));
  struct Row {
    THqCatalogue catalogue;
    int32_t kind;
    uint16_t base;
  };
  // Variants fold onto a base kind, and the folding differs by catalogue: 155 becomes 98 in C, 35
  // becomes 3 in B, and 3 stands for itself in A. A base kind maps to itself. A kind the catalogue
  // does not know gives 0, as 3 does in C, and so does any lookup here without a catalogue.
  const Row rows[] = {{THqCatalogue::C, 156, 99},  {THqCatalogue::C, 155, 98}, {THqCatalogue::C, 99, 99},
                      {THqCatalogue::C, 100, 100}, {THqCatalogue::B, 80, 72},  {THqCatalogue::B, 35, 3},
                      {THqCatalogue::B, 17, 14},   {THqCatalogue::A, 37, 36},  {THqCatalogue::A, 43, 42},
                      {THqCatalogue::A, 3, 3},     {THqCatalogue::C, 3, 0},    {THqCatalogue::None, 1, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    EXPECT_EQ(HqCatalogues().BaseKindOf(row.catalogue, row.kind), row.base);
  }
  EXPECT_EQ(HqCatalogues().Entries(THqCatalogue::B).size(), 34u);
  EXPECT_EQ(HqCatalogues().Entries(THqCatalogue::C)[8].Name.Gb(), GB("石柱"));
}

TEST(HqTemplates, OnlyTheExactSizeIsReadAndNamesStayWithinTheirField) {
  TAltarTemplates templates;
  EXPECT_EQ(templates.Name(0, 0), GB("清除总坛布置"));
  std::vector<uint8_t> bytes(TAltarTemplates::kFileBytes, 0);
  // A name takes 33 bytes, one length byte and 32 characters, and a map has ten slots, so map 1,
  // slot 2 is name 1 x 10 + 2 = 12.
  bytes[33 * 12] = 3;  // map 1, slot 2
  bytes[33 * 12 + 1] = 'a';
  bytes[33 * 12 + 2] = 'b';
  bytes[33 * 12 + 3] = 'c';
  bytes[33 * 13] = 200;  // a length byte beyond the field
  const size_t pieces = TAltarTemplates::kNamesBytes + (size_t{12} * 1500) * 6;
  bytes[pieces] = 98;
  bytes[pieces + 2] = 60;
  bytes[pieces + 4] = 70;
  ASSERT_TRUE(templates.Parse(bytes));
  EXPECT_EQ(templates.Name(1, 2), "abc");
  EXPECT_EQ(templates.Name(1, 3).size(), 32u);
  // A length byte of 0 in a file that was read means an empty name; the default name does not come
  // back for it.
  EXPECT_EQ(templates.Name(0, 0), "");
  EXPECT_EQ(templates.Pieces(1, 2)[0].Kind, 98);
  EXPECT_EQ(templates.Pieces(1, 2)[0].I, 60);
  EXPECT_EQ(templates.Pieces(1, 2)[0].J, 70);
  // The clipped length is also what gets written: the 200 that was read goes out as 32.
  EXPECT_EQ(templates.Serialise()[33 * 13], 32);
  // One byte more or less: the defaults.
  bytes.push_back(0);
  // A refused parse does not keep what was loaded before: the name "abc" and piece 98 are gone
  // afterwards.
  EXPECT_FALSE(templates.Parse(bytes));
  EXPECT_EQ(templates.Name(1, 2), GB("清除总坛布置"));
  EXPECT_EQ(templates.Pieces(1, 2)[0].Kind, 0);
  // Names are cut to 32 bytes; slots and maps outside their ranges raise.
  templates.SetName(8, 9, std::string(40, 'x'));
  EXPECT_EQ(templates.Name(8, 9), std::string(32, 'x'));
  EXPECT_THROW(templates.Name(9, 0), ERangeError);
  EXPECT_THROW(templates.Name(0, 10), ERangeError);
  EXPECT_THROW(templates.Name(0, -1), ERangeError);
}

TEST(HqTemplates, AFailedWriteLeavesTheFileThatWasThere) {
  ScratchDir dir;
  const std::string file = dir / "Altar.dat";
  TAltarTemplates written;
  written.SetName(0, 0, "first");
  // Two pieces are stored, so index 2 must read back as kind 0, the empty entry after them.
  const std::vector<TAltarPiece> kept{{98, 60, 70}, {1, 61, 71}};
  written.StorePieces(0, 0, kept);
  written.Save(file);
  TAltarTemplates read;
  ASSERT_TRUE(read.Load(file));
  EXPECT_EQ(read.Name(0, 0), "first");
  EXPECT_EQ(read.Pieces(0, 0)[1].Kind, 1);
  EXPECT_EQ(read.Pieces(0, 0)[2].Kind, 0);
  // The temporary cannot be made: the save raises and the file keeps the first templates.
  ASSERT_TRUE(ForceDirectories(file + ".new"));
  written.SetName(0, 0, "second");
  EXPECT_THROW(written.Save(file), EInOutError);
  ASSERT_TRUE(read.Load(file));
  EXPECT_EQ(read.Name(0, 0), "first");
  // A file of another size gives the defaults.
  dir.Write("Short.dat", std::string(100, '\0'));
  EXPECT_FALSE(read.Load(dir / "Short.dat"));
  EXPECT_EQ(read.Name(0, 0), GB("清除总坛布置"));
}

// The own map, the scene's working table and what the windows ask of the scene, the holy-beast menu.
class HqWindowWorld : public TNullActorServices, public THousingLive, public TNullGrowthServices {
 public:
  int32_t OwnMapNumber() override { return map; }
  std::vector<THqWorkingPiece> HeadquartersWorkingPieces() override { return working; }
  // Keeps the new table as well as noting the call, so a template that was loaded is what a
  // following send reads from HeadquartersWorkingPieces.
  void ReplaceHeadquartersWorkingPieces(const std::vector<THqWorkingPiece>& pieces) override {
    working = pieces;
    calls.push_back(Format("replaced %zu", pieces.size()));
  }
  void HeadquartersKindChosen(int32_t kind) override { calls.push_back(Format("kind %d", kind)); }
  void SetHeadquartersEditingArmed(bool armed) override { calls.push_back(armed ? "armed" : "disarmed"); }
  void RebuildHeadquartersEditWalkGrid() override { calls.push_back("edit grid"); }
  void SwitchHeadquartersGridOverlay() override { calls.push_back("overlay"); }
  void UndoHeadquartersArrangeStep() override { calls.push_back("undo"); }
  void LoadHeadquartersWorkingTable() override { calls.push_back("working table"); }
  void RebuildHeadquartersFromFloor() override { calls.push_back("floor shown"); }
  void SetHeadquartersCabinetLocked(bool value) override { locked = value; }
  // Answers from the flag that the lock setter writes, so using a cabinet in a test decides what
  // is later reported as open.
  bool HeadquartersDrawerOpen() override { return locked; }
  void OpenHolyBeastMenu(int32_t kind) override { calls.push_back(Format("holy beast %d", kind)); }

  int32_t map = 9610;
  std::vector<THqWorkingPiece> working;
  std::vector<std::string> calls;
  bool locked = false;
};

// The shell's road of the cabinet menu's 147/10, to the fixture's sender.
class HqShellRoad : public TNullShellServices {
 public:
  // The value is narrowed to 16 bits for the sender. The null test matters because the fixture
  // clears qo_MsgSender in its teardown.
  void SendZoneItemCmd(uint8_t subCode, int32_t value, const std::string& text) override {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendZoneItemCmd(subCode, static_cast<uint16_t>(value), text);
  }
};

// Sets up one scene, window manager and set of fake services per test. The stock lives in the
// shared HqCatalogues(), outside the fixture, so it is cleared both before and after a test;
// otherwise amounts would leak into the next one.
class HqWindowsTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    savedRoot_ = ResourceRoot;
    ResourceRoot = root.Path();
    HqCatalogues().ClearStock();
    // Mode 7 is the state the arrangement window is used in; Finish and Cancel are expected to
    // bring it back to 6.
    scene.SceneMode = 7;
  }
  // Windows are closed while the sender, manager and services still stand, because Cancel itself
  // sends 147/7. Only after the queues are flushed are the stock, the resource root and the sender
  // put back.
  void TearDown() override {
    if (Lir_ZoneWorkForm != nullptr) Lir_ZoneWorkForm->Cancel();
    if (Lir_ZoneStoreForm != nullptr) Lir_ZoneStoreForm->Close();
    if (B_ChooseForm != nullptr) B_ChooseForm->CloseChooser();
    // Taking the menu hands it over to the caller, which therefore has to remove it from the
    // manager and queue it for freeing.
    if (TLir_BoxSelectMenu* menu = TakeHqBoxSelectMenu()) {
      manager.RemoveWindow(menu);
      manager.QueueFree(menu);
    }
    manager.FlushQueues();
    HqCatalogues().ClearStock();
    ResourceRoot = savedRoot_;
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // The map is set before the window is made, since the window picks its catalogue and buttons
  // from it. Sent() then drops whatever opening sent, so a test sees only the bytes of its own
  // actions.
  TLir_ZoneWorkForm& Open(int32_t map) {
    world.map = map;
    world.MakeHeadquartersWorkWindow();
    Sent();
    return *Lir_ZoneWorkForm;
  }
  std::vector<std::string> Lines(const Tqo_ListBox& list) { return list.lines; }

  ScratchDir root;
  TickerNotices notices;
  Tqo_MenuHandler manager;
  Tqo_SceneCtrl scene;
  HqWindowWorld world;
  HqShellRoad shell;
  // The scopes are declared after the objects they point to. Members are destroyed in reverse
  // order, so each scope ends while its object still lives; keep that order when adding one.
  ScopedGlobal<TShellServices> shellScope{ShellServices, &shell};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_SceneCtrl> sceneScope{qo_SceneCtrl, &scene};
  ScopedGlobal<TActorServices> actorScope{ActorServices, &world};
  ScopedGlobal<THousingServices> housingScope{HousingServices, &world};
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &world};

 private:
  std::string savedRoot_;
};

TEST_F(HqWindowsTest, OnATemplateMapTheTemplateButtonsReplaceUndoAndMoveAndThePagesHide) {
  const TLir_ZoneWorkForm& templated = Open(9610);
  EXPECT_FALSE(templated.pageUpButton->visible);
  EXPECT_FALSE(templated.pageDownButton->visible);
  EXPECT_EQ(templated.undoButton->pictureId,
            FindInterfacePictureId(IsSimplifiedChinese(true) ? "Btn_ARS" : "Btn_AR"));
  EXPECT_EQ(templated.moveButton->pictureId,
            FindInterfacePictureId(IsSimplifiedChinese(true) ? "Btn_ALS" : "Btn_AL"));
  EXPECT_EQ(templated.catalogueList->Count(), 9);
  // Showing the window again must not bring the page buttons back on a template map.
  Lir_ZoneWorkForm->SetVisible(true);
  EXPECT_FALSE(templated.pageUpButton->visible);
  Lir_ZoneWorkForm->Cancel();
  manager.FlushQueues();
  const TLir_ZoneWorkForm& plain = Open(9701);
  EXPECT_TRUE(plain.visible);
  EXPECT_TRUE(plain.pageUpButton->visible);
  // The 34 lines are the whole of catalogue B, the same count as its entries.
  EXPECT_EQ(plain.catalogueList->Count(), 34);
  // Elsewhere the second pair undoes and moves.
  world.calls.clear();
  // The same two methods save and load templates on a template map; the map decides which meaning
  // they have.
  Lir_ZoneWorkForm->UndoOrSaveTemplate();
  Lir_ZoneWorkForm->MoveOrLoadTemplate();
  EXPECT_EQ(world.calls, (std::vector<std::string>{"undo", "armed"}));
  EXPECT_EQ(Lir_ZoneWorkForm->tool, TLir_ZoneWorkForm::kMove);
}

TEST_F(HqWindowsTest, StockIsSetTakenAndReturnedByBaseKind) {
  TLir_ZoneWorkForm& form = Open(9601);
  form.SetStock(77, 5);  // counts as 78, in A and in C
  form.SetStock(36, 1);
  EXPECT_EQ(HqCatalogues().Entries(THqCatalogue::C)[7].Stock, 5);
  // The name is padded to 12 bytes and the amount follows: four GB characters are 8 bytes plus 4
  // spaces, three are 6 plus 6.
  EXPECT_EQ(form.catalogueList->lines[5], GB("石制城门") + "    5");
  EXPECT_TRUE(form.TakeFromStock(36));
  // The single piece was taken by the call before, so the stock is 0 and the take is refused.
  EXPECT_FALSE(form.TakeFromStock(36));
  EXPECT_FALSE(form.TakeFromStock(98));  // not in catalogue A
  form.ReturnToStock(36);
  EXPECT_EQ(form.catalogueList->lines[7], GB("武器架") + "      1");
  // The scene takes and gives back through the service, and switches the tool to carrying.
  EXPECT_TRUE(world.HeadquartersTakeStock(36));
  EXPECT_FALSE(world.HeadquartersTakeStock(36));
  world.HeadquartersReturnStock(36);
  world.HeadquartersToolCarrying();
  EXPECT_EQ(world.HeadquartersEditTool(), TLir_ZoneWorkForm::kCarry);
  // Stock near the top of the server's amounts does not wrap.
  form.SetStock(1, 65535);
  form.ReturnToStock(1);
  EXPECT_EQ(HqCatalogues().Entries(THqCatalogue::A)[0].Stock, 65536);
}

TEST_F(HqWindowsTest, EntriesSelectTheirBaseKindAndTheRightButtonTurnsIt) {
  TLir_ZoneWorkForm& form = Open(9610);
  form.SetStock(98, 2);
  world.calls.clear();
  form.SelectEntry(2);  // no stock: deselected
  EXPECT_EQ(form.selectedKind, 0);
  form.SelectEntry(0);
  // The calls of both selections are collected here: kind 0 belongs to the deselection, and 98 to
  // the entry that has stock.
  EXPECT_EQ(world.calls, (std::vector<std::string>{"kind 0", "armed", "kind 98"}));
  world.calls.clear();
  form.SelectEntry(0);  // already the selected base kind
  EXPECT_TRUE(world.calls.empty());
  // The base stays 98 while the selected kind runs 98, 155, 98, so stock is still counted under
  // one kind.
  form.NextVariant();
  EXPECT_EQ(form.selectedKind, 155);
  EXPECT_EQ(form.selectedBase, 98);
  form.NextVariant();
  EXPECT_EQ(form.selectedKind, 98);
  // A catalogue-A entry with two variants runs through them and back.
  world.map = 9601;
  form.SelectKind(36);
  form.NextVariant();
  EXPECT_EQ(form.selectedKind, 37);
  form.NextVariant();
  EXPECT_EQ(form.selectedKind, 36);
  world.map = 9701;
  form.SelectKind(80);
  EXPECT_EQ(form.selectedBase, 72);
  // 80 is the last variant of its run, so the next one is the base, 72.
  form.NextVariant();
  EXPECT_EQ(form.selectedKind, 72);
}

TEST_F(HqWindowsTest, FinishSendsThePiecesThatGoIntoAnArrangement) {
  const std::vector<THqWorkingPiece> working{{98, 60, 70}, {0, 0, 0},     {42, 91, 80}, {42, 90, 80},
                                             {95, 70, 70}, {120, 61, 62}, {161, 1, 1},  {300, 258, 3}};
  world.working = working;
  Open(9601).Finish();
  EXPECT_EQ(SentHex(), "93 05 81 25 62 3C 46 2A 5B 50 78 3D 3E 2C 02 03");
  // The global is cleared at once, while the window itself waits in the manager's queues until
  // they are flushed.
  EXPECT_EQ(Lir_ZoneWorkForm, nullptr);
  EXPECT_EQ(scene.SceneMode, 6);
  manager.FlushQueues();
  // On a template map the banners and kinds 105-154 stay out as well.
  Open(9606).Finish();
  EXPECT_EQ(SentHex(), "93 05 86 25 62 3C 46 2C 02 03");
  manager.FlushQueues();
  // Cancel: 147/7 and the floor shown again.
  world.calls.clear();
  // Finish left the mode at 6, so it is set to 7 again; otherwise the check below would prove
  // nothing about Cancel.
  scene.SceneMode = 7;
  Open(9606).Cancel();
  EXPECT_EQ(SentHex(), "93 07");
  EXPECT_EQ(scene.SceneMode, 6);
  EXPECT_EQ(world.calls, std::vector<std::string>{"floor shown"});
}

TEST_F(HqWindowsTest, TheArrangeCommandAsksOnlyInAHeadquarters) {
  world.map = 9701;
  world.RequestHqArrangeMode();
  // E5 25 is 0x25E5 = 9701, the map asked for.
  EXPECT_EQ(SentHex(), "93 04 E5 25");
  world.map = 1001;
  world.RequestHqArrangeMode();
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("在总坛内才能布置")});
}

TEST_F(HqWindowsTest, ASavedTemplateLoadsBackWhenTheStockCovers) {
  world.working = {{98, 60, 70}, {42, 61, 70}, {1, 62, 70}};
  TLir_ZoneWorkForm& form = Open(9607);
  form.SaveTemplate();
  ASSERT_NE(B_ChooseForm, nullptr);
  EXPECT_EQ(form.tool, TLir_ZoneWorkForm::kSaveTemplate);
  form.ChooseSaveSlot(3);
  EXPECT_EQ(B_ChooseForm->nameEditor->Text(), GB("清除总坛布置"));
  form.SaveTemplate();  // the chooser is open: nothing
  form.ConfirmSave("east gate");
  B_ChooseForm->CloseChooser();
  // Confirming a save also sends the arrangement, in the same 147/5 form as Finish. The banner,
  // kind 42, is left out of both the message and the file.
  EXPECT_EQ(SentHex(), "93 05 87 25 62 3C 46 01 3E 46");
  TAltarTemplates stored;
  ASSERT_TRUE(stored.Load(TAltarTemplates::FileName()));
  EXPECT_EQ(stored.Name(1, 3), "east gate");
  // The pieces are packed without gaps: kind 1 was third in the working table but is second in the
  // template, because the banner before it was dropped.
  EXPECT_EQ(stored.Pieces(1, 3)[1].Kind, 1);
  EXPECT_EQ(stored.Pieces(1, 3)[2].Kind, 0);
  manager.FlushQueues();

  // Loading it with an empty working table and no stock: short of material, nothing replaced.
  world.working.clear();
  TLir_ZoneWorkForm& loader = Open(9607);
  loader.LoadTemplate();
  loader.ChooseLoadSlot(3);
  // Choosing a slot previews the balance: stock 0 less the one wall the template needs gives -1.
  // The refused load below puts the line back to 0.
  EXPECT_EQ(loader.catalogueList->lines[0], GB("石墙") + "        -1");
  EXPECT_EQ(B_ChooseForm->noteLabel->caption, "east gate");
  EXPECT_FALSE(loader.ConfirmLoad());
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("原料不够")});
  EXPECT_EQ(loader.catalogueList->lines[0], GB("石墙") + "        0");
  EXPECT_EQ(SentHex(), "");
  // With the stock it is copied into the working table and sent.
  loader.SetStock(98, 1);
  loader.SetStock(1, 1);
  world.calls.clear();
  loader.ChooseLoadSlot(3);
  EXPECT_TRUE(loader.ConfirmLoad());
  // The whole table of 1500 entries is replaced, although the template has two pieces; anything
  // placed before is overwritten.
  EXPECT_EQ(world.calls.front(), "replaced 1500");
  EXPECT_EQ(SentHex(), "93 05 87 25 62 3C 46 01 3E 46");
  B_ChooseForm->CloseChooser();
}

TEST_F(HqWindowsTest, ATemplateFileThatCannotBeWrittenEndsTheSaveBeforeAnythingIsSent) {
  root.Write("prlfile", "a file where the folder would be");
  world.working = {{98, 60, 70}};
  TLir_ZoneWorkForm& form = Open(9607);
  form.SaveTemplate();
  form.ChooseSaveSlot(3);
  // The file is written before the message goes out, so the exception leaves the server without an
  // arrangement that was never stored.
  EXPECT_THROW(form.ConfirmSave("east gate"), EInOutError);
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(Lir_ZoneWorkForm, &form) << "the window stays open";
  if (B_ChooseForm != nullptr) B_ChooseForm->CloseChooser();
}

TEST_F(HqWindowsTest, TheStoreNamesItsKindsAndListsWhatRemains) {
  EXPECT_EQ(TLir_ZoneStoreForm::KindName(1), GB("石柱"));
  EXPECT_EQ(TLir_ZoneStoreForm::KindName(78), GB("石门"));
  EXPECT_EQ(TLir_ZoneStoreForm::KindName(75), GB("木制城门"));
  EXPECT_EQ(TLir_ZoneStoreForm::KindName(42), GB("幡"));
  EXPECT_EQ(TLir_ZoneStoreForm::KindName(4), GB("万岳字画"));
  EXPECT_EQ(TLir_ZoneStoreForm::KindName(5), "");
  world.MakeZoneStore();
  world.AddZoneStorePiece(42, 7, 2);
  // Kind 5 has no name, yet it keeps its place among the entries: with two pieces before the loop,
  // entry 70 is i = 68, whose total is 68.
  world.AddZoneStorePiece(5, 1, 0);
  for (int i = 0; i < 80; ++i) world.AddZoneStorePiece(1, i, 0);
  world.RegisterZoneStore();
  world.RefreshZoneStore();
  ASSERT_TRUE(world.ZoneStoreExists());
  EXPECT_EQ(Lir_ZoneStoreForm->entries[70].Total, 68);
  // 82 pieces were added, but the list shows only 70 lines.
  ASSERT_EQ(Lir_ZoneStoreForm->stockList->Count(), 70);
  // The name is padded to 20 bytes, here 2 plus 18 spaces, and the last number is what remains: 7
  // less 2 is 5.
  EXPECT_EQ(Lir_ZoneStoreForm->stockList->lines[0],
            GB("幡") + std::string(18, ' ') + "7             5             ");
}

TEST_F(HqWindowsTest, PiecesInPlayRestOpenCabinetsAndAltars) {
  TLir_NPCModule locked(72);
  locked.Click({}, 0, 0);
  EXPECT_EQ(SentHex(), "93 09 00");
  EXPECT_TRUE(world.locked);
  // The cabinet menu's "领取物品" names the locked cabinet.
  world.OpenBoxSelectMenu();
  ASSERT_NE(Lir_BoxSelectMenu, nullptr);
  TLir_ListBox7& list = *Lir_BoxSelectMenu->choiceList;
  const TPoint origin = list.ParentClientOrigin();
  // The click falls one line height below the first choice and 2 pixels into the row, so it picks
  // the second choice.
  list.MouseDown({}, origin.X + list.left + 25, origin.Y + list.top + 10 + list.lineHeight + 2);
  EXPECT_EQ(SentHex(), "93 0A 01");
  // Making a choice has already released the menu, so there is nothing left to take.
  EXPECT_EQ(world.TakeBoxSelectMenu(), nullptr);
  manager.FlushQueues();
  // Kind 74 is the other side of the pair: it sends 01 where 72 sent 00, and it clears the lock
  // that 72 set.
  TLir_NPCModule open(74);
  open.UsePiece();
  EXPECT_EQ(SentHex(), "93 09 01");
  EXPECT_FALSE(world.locked);
  TLir_NPCModule altar(161);
  altar.UsePiece();
  TLir_NPCModule table(65);
  table.UsePiece();
  // The altar opens its menu without sending anything, and kind 65 neither calls nor sends, so a
  // single call is recorded for the two.
  EXPECT_EQ(world.calls, std::vector<std::string>{"holy beast 161"});
  EXPECT_EQ(SentHex(), "");
}

}  // namespace
