// The ship part window of the shipyard.
#include "features/sea/ship_item_form.h"

#include <algorithm>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "features/kit/harbour_tables.h"
#include "features/sea/build_ship.h"
#include "features/sea/build_stock.h"
#include "features/sea/sea_channel.h"
#include "hud/dialog_buttons.h"
#include "hud/lookup_input.h"
#include "hud/standard_dialogs.h"
#include "items/item_definition.h"
#include "items/item_table.h"
#include "link/msg_sender.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"

// Lists the ship parts that can be made, shows the chosen one's needs and sends the order to make
// it. FillAndShow copies the parts out of the layout editor's table, MouseDown sets chosenPart,
// and painting and both ways of making read that index. Making it oneself checks materials and
// skills and sends at once; hiring goes through two questions, name then salary, whose answers
// come back through the global Dox_DoShipItem. Both end in SendMake and then Close, in that order,
// because SendMake still reads the window's members.
TDox_DoShipItem* Dox_DoShipItem = nullptr;

namespace {

// The initialiser runs at program start and registers the class by name. This factory only
// constructs the window; Dox_DoShipItem is set by the opener in InstallShipPartWindowHooks.
const bool kDoShipItemRegistered =
    RegisterWindowFactory("TDox_DoShipItem", []() -> Tqo_GrBasic* { return new TDox_DoShipItem; });

constexpr uint8_t kMakePartCmd = 2;
// Records with this code are left out of the list even when their durability is not 0.
constexpr uint8_t kNeverOfferedPart = 66;
constexpr int32_t kPartLineHeight = 18;
constexpr uint16_t kDetailLabel = 0x07E0;
constexpr uint16_t kDetailValue = 0xFFFF;

std::string ItemNameOf(uint16_t item) {
  return ItemDefinitionOfId(item).Name.str();
}

// Skill numbers count from 1, so skill 3 reads LifeSkills[2]. Without a role, or with a number
// outside the list, the level is 0, which fails any requirement above 0.
uint8_t OwnSkillLevel(int32_t skill) {
  if (qo_Role == nullptr || skill < 1 || skill > static_cast<int32_t>(qo_Role->LifeSkills.size())) return 0;
  return qo_Role->LifeSkills[static_cast<size_t>(skill - 1)].level;
}

}  // namespace

TDox_DoShipItem::TDox_DoShipItem() {
  SetUpPictureWindow(this, 200, 25, 399, 507, "");
  pictureId = -1;
  const bool simplified = IsSimplifiedChinese(false);
  hireButton = MakePictureButton(this, false, 115, 387, 64, 28, simplified ? "seaf34s" : "seaf34");
  hireButton->onClick = [this](TObject*, int32_t) { HireWorker(); };
  makeButton = MakePictureButton(this, false, 225, 387, 64, 28, simplified ? "seaf35s" : "seaf35");
  makeButton->onClick = [this](TObject*, int32_t) { MakeItMyself(); };
  backButton = MakePictureButton(this, false, 51, 423, 39, 37, "seaf15");
  backButton->onClick = [this](TObject*, int32_t) { PageBack(); };
  forwardButton = MakePictureButton(this, false, 310, 423, 39, 37, "seaf16");
  forwardButton->onClick = [this](TObject*, int32_t) { PageForward(); };
  closeButton = new Tqo_CloseButton(this);
  closeButton->ownerClosesItself = true;
  closeButton->SetBounds(317, 5, 23, 23);
  closeButton->pictureId = FindInterfacePictureId("seaf20");
  closeButton->onClick = [this](TObject*, int32_t) { Close(); };
}

// Comparing with this keeps the destruction of another instance from clearing the pointer to the
// open window.
TDox_DoShipItem::~TDox_DoShipItem() {
  if (Dox_DoShipItem == this) Dox_DoShipItem = nullptr;
}

// Does nothing without the stock window, and skips any control that is null. Being static, it can
// still run at the end of Close, when the window itself has gone.
void TDox_DoShipItem::ShowCoveredStockControls(bool shown) {
  TDox_BuildStock* stock = Dox_BuildStock;
  if (stock == nullptr) return;
  for (Tqo_GrBasic* control :
       {static_cast<Tqo_GrBasic*>(stock->channelButton), static_cast<Tqo_GrBasic*>(stock->talkLine),
        static_cast<Tqo_GrBasic*>(stock->middleRight), static_cast<Tqo_GrBasic*>(stock->lowerRight)}) {
    if (control != nullptr) control->SetVisible(shown);
  }
}

void TDox_DoShipItem::FillAndShow() {
  parts.clear();
  if (Dox_BuildShip != nullptr) {
    for (const ShipItemRecord& record : Dox_BuildShip->shipItems) {
      if (record.code != 0 && record.code != kNeverOfferedPart && record.durability != 0)
        parts.push_back(record);
    }
  }
  // With no parts lastIndex is -1, so the row loops run zero times and the tests on chosenPart
  // refuse every index.
  lastIndex = static_cast<int32_t>(parts.size()) - 1;
  firstRow = 0;
  chosenPart = -1;
  ShowCoveredStockControls(false);
  ShowOpenedWindow(this);
}

void TDox_DoShipItem::Close() {
  // A second call returns here, so the window is taken down only once.
  if (closed_) return;
  closed_ = true;
  if (Dox_BuildShip != nullptr) Dox_BuildShip->ClosePartPreview();
  // The window is freed by this step, so the lines after it use only globals and a static method;
  // reading a member there would touch freed memory.
  CloseOpenedWindow(this, Dox_DoShipItem);
  // ShowCoveredStockControls does not handle the lower left arrow, so it is dealt with here by
  // ship class.
  if (Dox_BuildStock != nullptr && Dox_BuildShip != nullptr && Dox_BuildShip->shipClass == 1 &&
      Dox_BuildStock->lowerLeft != nullptr)
    Dox_BuildStock->lowerLeft->SetVisible(false);
  ShowCoveredStockControls(true);
}

// firstRow moves only in whole pages from 0, so it stays a multiple of 13 and cannot drop below 0.
void TDox_DoShipItem::PageBack() {
  if (firstRow >= 1) firstRow -= kPageRows;
}

void TDox_DoShipItem::PageForward() {
  // Moves on only if a part lies past the shown page: with 13 parts 0 + 12 < 12 fails and the page
  // stays, with 14 parts 12 < 13 holds and firstRow becomes 13.
  if (firstRow + kPageRows - 1 < lastIndex) firstRow += kPageRows;
}

// The index counts through the whole list and must be valid in parts; the remainder gives the row
// on its page. Index 15 is row 2, at top + 80 + 44. The width is 8 pixels per byte of the name,
// not per character, so the clickable area follows the name's length.
TRect TDox_DoShipItem::PartRect(int32_t index) const {
  const int32_t row = index % kPageRows;
  const int32_t x = left + 55;
  const int32_t y = top + 80 + 22 * row;
  const auto bytes = static_cast<int32_t>(parts[static_cast<size_t>(index)].name.str().size());
  return TRect{x, y, x + 8 * bytes, y + 16};
}

int32_t TDox_DoShipItem::PartAt(int32_t x, int32_t y) const {
  // The last page may be short: with 30 parts and firstRow 26, the rows end at min(38, 29) = 29.
  const int32_t last = std::min(firstRow + kPageRows - 1, lastIndex);
  for (int32_t i = firstRow; i <= last; ++i)
    if (PartRect(i).Contains(x, y)) return i;
  return -1;
}

// Builds the lines from top to bottom, with y carrying the next free row, so a section that is
// left out takes no space. Positions are relative to the window's corner; Paint adds left and top.
std::vector<TDox_DoShipItem::TDetailLine> TDox_DoShipItem::DetailLines(const ShipItemRecord& part) {
  std::vector<TDetailLine> lines;
  lines.push_back({160, 208, kDetailLabel, 96, GB("耐久度：")});
  lines.push_back({224, 208, kDetailValue, 96, std::to_string(part.durability)});
  int32_t y = 228;
  lines.push_back({160, y, kDetailLabel, 160, GB("需要材料：")});
  int32_t materialLines = 0;
  for (const ShipItemRecord::Material& material : part.materials) {
    if (material.itemId == 0) continue;
    lines.push_back({240, y + 20 * materialLines, kDetailValue, 160,
                     ItemNameOf(material.itemId) + "x" + std::to_string(material.count)});
    ++materialLines;
  }
  // The label takes a row even when no material is listed. Two materials stand at 228 and 248 and
  // the next section starts at 268; with none it starts at 248.
  y += 20 * std::max(materialLines, 1);
  if (part.skills[0].number != 0) {
    lines.push_back({160, y, kDetailLabel, 160, GB("需要技能：")});
    for (const ShipItemRecord::Skill& skill : part.skills) {
      if (skill.number == 0) continue;
      lines.push_back({240, y, kDetailValue, 160,
                       LifeSkillName(skill.number) + " " + std::to_string(skill.level) + GB(" 级")});
      y += 20;
    }
  }
  if (part.propulsion != 0) {
    lines.push_back({160, y, kDetailLabel, 160, GB("影响动力：")});
    lines.push_back({240, y, kDetailValue, 160, std::to_string(part.propulsion)});
    y += 20;
  }
  if (part.capacity != 0) {
    lines.push_back({160, y, kDetailLabel, 96, GB("置入量：")});
    lines.push_back({224, y, kDetailValue, 96, std::to_string(part.capacity)});
  }
  return lines;
}

void TDox_DoShipItem::Paint() {
  // chosenPart is kept when the page changes, so the details stay on view while another page is
  // listed.
  if (chosenPart < 0 || chosenPart > lastIndex) return;
  for (const TDetailLine& line : DetailLines(parts[static_cast<size_t>(chosenPart)]))
    DrawSmallWidgetText(left + line.x, top + line.y, 1, line.color, 0, line.wrap, kPartLineHeight, line.text);
}

void TDox_DoShipItem::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  const int32_t last = std::min(firstRow + kPageRows - 1, lastIndex);
  for (int32_t i = firstRow; i <= last; ++i) {
    const TRect rect = PartRect(i);
    // The row under the mouse and the chosen row are drawn alike.
    const bool lit = rect.Contains(manager.MouseX(), manager.MouseY()) || i == chosenPart;
    DrawSmallWidgetText(rect.Left, rect.Top, lit ? 0 : 1, lit ? 0x07FF : 0xFFE0, lit ? 0x001F : 0, 160,
                        kPartLineHeight, parts[static_cast<size_t>(i)].name.str());
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void TDox_DoShipItem::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t index = PartAt(x, y);
  // A click beside the names keeps the earlier choice and its preview.
  if (index < 0) return;
  chosenPart = index;
  // The preview is asked for by part code, because an index into the filtered list does not match
  // the editor's own table.
  if (Dox_BuildShip != nullptr) Dox_BuildShip->ShowPartPreview(parts[static_cast<size_t>(index)].code);
}

// Stops at the first shortage, so one message is posted per attempt. Without a role the first
// listed material counts as short; a part with no materials passes.
bool TDox_DoShipItem::CheckMaterials(const ShipItemRecord& part) const {
  for (const ShipItemRecord::Material& material : part.materials) {
    if (material.itemId == 0) continue;
    if (qo_Role == nullptr || !qo_Role->TestItemCount(material.itemId, 0, material.count)) {
      PostTicker(ItemNameOf(material.itemId) + GB("原料不够"));
      return false;
    }
  }
  return true;
}

bool TDox_DoShipItem::CheckSkills(const ShipItemRecord& part) const {
  for (const ShipItemRecord::Skill& skill : part.skills) {
    if (skill.number == 0) continue;
    // A skill number outside 1..11 names no skill the character has: its level counts as 0.
    if (OwnSkillLevel(skill.number) < skill.level) {
      PostTicker(LifeSkillName(skill.number) + GB("技能不足"));
      return false;
    }
  }
  return true;
}

// The body is 10 bytes: worker id (4), ship slot (1), part code (1), salary (4), the numbers in
// little-endian order. The tests here cover the hiring path too, where the answers arrive some
// time after the part was chosen.
void TDox_DoShipItem::SendMake(int32_t workerId, int32_t salary) {
  if (qo_MsgSender == nullptr || Dox_BuildShip == nullptr || chosenPart < 0 || chosenPart > lastIndex) return;
  qo_MsgSender->SendShipCmd(kMakePartCmd, Int32ToLeBytes(workerId) +
                                              static_cast<char>(Dox_BuildShip->shipSlot) +
                                              static_cast<char>(parts[static_cast<size_t>(chosenPart)].code) +
                                              Int32ToLeBytes(salary));
}

void TDox_DoShipItem::MakeItMyself() {
  if (chosenPart < 0 || chosenPart > lastIndex || Dox_BuildShip == nullptr) return;
  if (Dox_BuildShip->ownWorkerSlot != 0) return;
  const ShipItemRecord& part = parts[static_cast<size_t>(chosenPart)];
  if (!CheckMaterials(part) || !CheckSkills(part)) return;
  SendMake(qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0, 0);
  Close();
}

void TDox_DoShipItem::HireWorker() {
  if (chosenPart < 0 || chosenPart > lastIndex) return;
  std::array<int32_t, Tqo_ManManager::kMaxNearbyIds> ids{};
  // Only the number of ids found matters here; the player is picked by name in the lookup box.
  if (qo_ManManager == nullptr || qo_ManManager->CollectNearbyIds(ids) == 0) {
    PostTicker(GB("码头附近无人可邀请"));
    return;
  }
  // A text input that is already open is left alone, and the hire click has no effect.
  if (Dox_TextInputForm != nullptr) return;
  AskLookupText(
      kLookupNearbyPlayers,
      GB("请选择要帮你做「") + parts[static_cast<size_t>(chosenPart)].name.str() + GB("」物件的人？"),
      [](int32_t, bool ok, const std::string& name) {
        // The answer finds the window through the global instead of a captured pointer, so an
        // answer that comes after the window has closed is dropped.
        if (Dox_DoShipItem != nullptr) Dox_DoShipItem->WorkerNameAnswer(ok, name);
      });
  // A name must be picked from the list.
  if (Dox_TextInputForm != nullptr && Dox_TextInputForm->editor != nullptr)
    Dox_TextInputForm->editor->editable = false;
}

void TDox_DoShipItem::WorkerNameAnswer(bool ok, const std::string& name) {
  if (!ok || name.empty() || qo_TextInputForm == nullptr) return;
  // The name is stored because the number question hands back only ok and the amount; SalaryAnswer
  // looks the player up from it.
  workerName = name;
  qo_TextInputForm->AskNumber(GB("请输入你愿意付给") + name + GB("多少薪水？"), 0,
                              [](bool ok, int32_t amount) {
                                if (Dox_DoShipItem != nullptr) Dox_DoShipItem->SalaryAnswer(ok, amount);
                              });
}

void TDox_DoShipItem::SalaryAnswer(bool ok, int32_t amount) {
  // Tested before ok, so -1 closes the window whatever ok says; other refusals below leave it
  // open.
  if (amount == -1) {
    Close();
    return;
  }
  if (!ok || qo_PlayerManager == nullptr) return;
  const Tqo_Player* player = qo_PlayerManager->GetPlayer(qo_PlayerManager->IndexOfName(workerName));
  // A name no longer known ends here with the window still open, so another worker can be asked.
  if (player == nullptr) return;
  SendMake(player->Id, amount);
  Close();
}

void InstallShipPartWindowHooks() {
  ShipPartWindowHooks.exists = [] { return Dox_DoShipItem != nullptr; };
  ShipPartWindowHooks.open = [] {
    // An open window is kept: making a second one would overwrite the only global pointer to the
    // first.
    if (qo_MenuHandler == nullptr || Dox_DoShipItem != nullptr) return;
    Dox_DoShipItem = new TDox_DoShipItem;
    qo_MenuHandler->AddWindow(Dox_DoShipItem);
    Dox_DoShipItem->FillAndShow();
  };
}
