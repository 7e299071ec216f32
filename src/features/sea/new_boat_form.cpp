// The new ship window of the shipyard and the building requirements of the ship classes.
#include "features/sea/new_boat_form.h"

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/text_utils.h"
#include "features/kit/harbour_tables.h"
#include "features/sea/build_ship.h"
#include "features/sea/harbour_windows.h"
#include "hud/command_window_target.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "items/item_definition.h"
#include "items/item_table.h"
#include "link/msg_sender.h"
#include "login/text_checks.h"
#include "services/ticker.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"

// Lets the player pick a ship class, shows what building it takes and sends the build request with
// a name. The constructor copies the requirement table into matters, from which both the panel and
// the check read. A click sets chosenClass, CheckRequirements tests the own role, and the name
// input answers through Dox_DoNewBoat to NameAnswer, which sends the class and name, closes the
// window and goes on to the build window. While chosenClass is negative, the panel follows the
// mouse.
TDox_DoNewBoat* Dox_DoNewBoat = nullptr;

namespace {

const bool kDoNewBoatRegistered =
    RegisterWindowFactory("TDox_DoNewBoat", []() -> Tqo_GrBasic* { return new TDox_DoNewBoat; });

constexpr uint8_t kBuildShipCmd = 1;
// Life skill numbers count from 1 as in LifeSkillNames, where 2 is 工匠 and 10 is 捕鱼.
constexpr int32_t kBuildCraftsmanSkill = 2;
constexpr int32_t kBuildFishingSkill = 10;
constexpr int32_t kPanelLineHeight = 18;
constexpr int32_t kPanelWrap = 256;
constexpr uint16_t kLabelColor = 0xFFE0;
constexpr uint16_t kValueColor = 0xFFFF;
constexpr uint16_t kPanelBack = 0xFC00;

// One class of ShipRequirementTable: money (× 10,000), three materials (id, count; id 0 none), fishing
// and craftsman levels, durability and crew limit.
struct TShipRequirement {
  uint16_t money;
  uint16_t material[3];
  uint8_t count[3];
  uint8_t fishing, craftsman, durability, crew;
};

// The rows follow the class numbers 1 to 6, so their order must match ShipClassNames; the two last
// names there have no row and are not offered. Class 3 takes 150,000 money, three materials of 20,
// 10 and 20 pieces, fishing 40 and craftsman 10, and gives durability 30 and a crew limit of 4.
constexpr RecordTable<TShipRequirement, 1, 6> kShipRequirementTable{std::to_array<TShipRequirement>({
    {5, {44155, 0, 0}, {10, 0, 0}, 20, 0, 20, 1},
    {8, {44154, 0, 0}, {20, 0, 0}, 30, 0, 25, 2},
    {15, {44153, 44152, 44019}, {20, 10, 20}, 40, 10, 30, 4},
    {20, {44153, 44152, 44018}, {30, 20, 20}, 50, 20, 40, 5},
    {50, {44151, 44169, 44017}, {30, 10, 30}, 60, 30, 50, 7},
    {80, {44151, 44169, 44016}, {40, 20, 30}, 70, 40, 60, 7},
})};

uint8_t OwnLifeSkillLevel(const Tqo_Role& role, int32_t skill) {
  // The number counts from 1 and the array from 0, so a skill of 0 must not be passed.
  return role.LifeSkills[static_cast<size_t>(skill - 1)].level;
}

void DrawPanelText(int32_t x, int32_t y, uint16_t color, const std::string& text) {
  DrawSmallWidgetText(x, y, 0, color, kPanelBack, kPanelWrap, kPanelLineHeight, text);
}

}  // namespace

TDox_DoNewBoat::TDox_DoNewBoat(uint8_t windowKind) : kind(windowKind) {
  SetUpPictureWindow(this, 180, 100, 489, 331, "seaf09");
  // One picture holds the ships of all classes side by side; PaintRequirements cuts out the one it
  // needs.
  shipStrip = FindInterfacePictureId("seaf36");
  closeButton = new Tqo_CloseButton(this);
  closeButton->ownerClosesItself = true;
  closeButton->SetBounds(463, 3, 23, 23);
  closeButton->pictureId = FindInterfacePictureId("seaf08");
  closeButton->onClick = [this](TObject*, int32_t) { Close(); };
  // Done once here, so the requirements are ready before the first paint or click.
  BuildRequirements();
}

TDox_DoNewBoat::~TDox_DoNewBoat() {
  if (Dox_DoNewBoat == this) Dox_DoNewBoat = nullptr;
}

void TDox_DoNewBoat::BuildRequirements() {
  for (int32_t c = 1; c <= kClasses; ++c) {
    const TShipRequirement& row = kShipRequirementTable[c];
    TDox_BoatMatter& matter = matters[static_cast<size_t>(c - 1)];
    matter.money = row.money;
    for (size_t k = 0; k < matter.materials.size(); ++k) {
      matter.materials[k].id = row.material[k];
      matter.materials[k].count = row.count[k];
      // An unused material slot has id 0 and gets an empty name without a lookup in the item
      // table.
      matter.materials[k].name =
          row.material[k] != 0 ? ItemDefinitionOfId(row.material[k]).Name.str() : std::string();
    }
    matter.fishingLevel = row.fishing;
    matter.craftsmanLevel = row.craftsman;
    matter.durability = row.durability;
    matter.crewLimit = row.crew;
  }
}

void TDox_DoNewBoat::FillAndShow() {
  rows.clear();
  rowOffsets.clear();
  // A window of another kind gets no rows, so nothing in it can be hovered or chosen.
  if (kind == 1) {
    for (int32_t c = 1; c <= kClasses; ++c) {
      rows.push_back(ShipClassNames[c]);
      // Centres the name in a column 200 pixels wide at 8 pixels a byte: a name of 8 bytes is 64
      // wide and starts at 68. Each offset belongs to the row of the same index, so both vectors
      // are filled and cleared together.
      rowOffsets.push_back((200 - 8 * static_cast<int32_t>(rows.back().size())) / 2);
    }
  }
  ShowOpenedWindow(this);
}

void TDox_DoNewBoat::Close() {
  // Keeps a repeated call from closing the window twice.
  if (closed_) return;
  closed_ = true;
  rows.clear();
  rowOffsets.clear();
  CloseOpenedWindow(this, Dox_DoNewBoat);
}

TRect TDox_DoNewBoat::RowRect(int32_t i) const {
  const int32_t x = left + rowOffsets[static_cast<size_t>(i)];
  const int32_t y = top + firstRowOffset + rowPitch * i;
  // The hit area is only as wide as the name itself, so the space beside a short name does not
  // react.
  return TRect{x, y, x + 8 * static_cast<int32_t>(rows[static_cast<size_t>(i)].size()), y + 16};
}

int32_t TDox_DoNewBoat::RowAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < static_cast<int32_t>(rows.size()); ++i)
    if (RowRect(i).Contains(x, y)) return i;
  return -1;
}

bool TDox_DoNewBoat::CheckRequirements(int32_t shipClass) const {
  // Without an own role the answer is no, and no message is posted.
  if (shipClass < 1 || shipClass > kClasses || qo_Role == nullptr) return false;
  const Tqo_Role& role = *qo_Role;
  const TDox_BoatMatter& matter = Requirements(shipClass);
  // The money column counts in units of 10,000 and is widened before multiplying; class 6 needs 80
  // × 10,000 = 800,000. The checks run from money through materials to the two skills, and the
  // first one missed is the only one reported.
  if (role.Money < uint32_t{matter.money} * 10000) {
    PostTicker(GB("钱不够"));
    return false;
  }
  for (const TDox_BoatMatter::Material& material : matter.materials) {
    // Unused slots are skipped, so class 1 tests one material.
    if (material.id == 0) continue;
    if (!role.TestItemCount(material.id, 0, material.count)) {
      PostTicker(material.name + GB("数量不够"));
      return false;
    }
  }
  if (OwnLifeSkillLevel(role, kBuildFishingSkill) < matter.fishingLevel) {
    PostTicker(GB("捕鱼技能等级不足"));
    return false;
  }
  if (OwnLifeSkillLevel(role, kBuildCraftsmanSkill) < matter.craftsmanLevel) {
    PostTicker(GB("工匠技能等级不足"));
    return false;
  }
  return true;
}

void TDox_DoNewBoat::NameAnswer(bool ok, const std::string& text) {
  if (!ok) {
    // Cancelling drops the choice, which lets the panel follow the mouse again, and makes this
    // window modal once more. An empty or unfit name returns with the choice kept.
    chosenClass = -1;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(true, this);
    return;
  }
  if (text.empty()) return;
  if (!IsValidNameText(text)) {
    PostTicker(GB("请输入适当的文字"));
    return;
  }
  const int32_t shipClass = chosenClass;
  if (shipClass < 1 || shipClass > kClasses) return;
  // The payload is one byte for the class followed by the name, cut to 16 bytes without splitting
  // a character, so it is at most 17 bytes.
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendShipCmd(kBuildShipCmd, std::string(1, static_cast<char>(shipClass)) +
                                                 CutToWholeCharacters(text, kShipNameBytes));
  // The class is handed over before Close frees the window; what follows Close uses no member.
  SetCommandPendingValue(shipClass);
  Close();
  EnsureBuildShip();
}

void TDox_DoNewBoat::PaintRequirements(int32_t c) const {
  const TDox_BoatMatter& m = Requirements(c);
  // Each class has a cell of 170 by 105 pixels in the strip; class 3 is cut from x 340 to 510.
  DrawInterfacePicturePart(shipStrip, left + 150, top + 85, TRect{170 * (c - 1), 0, 170 * c, 105}, true);
  DrawSmallWidgetText(left + 220, top + 57, 1, 0x07E0, 0, kPanelWrap, kPanelLineHeight,
                      GB("【所需材料与技能等级】"));
  DrawPanelText(left + 185, top + 183, kLabelColor, GB("金钱："));
  DrawPanelText(left + 233, top + 183, kValueColor, std::to_string(m.money) + GB("万"));
  const auto materialText = [](const TDox_BoatMatter::Material& material) {
    return material.name + " " + std::to_string(material.count);
  };
  DrawPanelText(left + 185, top + 203, kLabelColor, GB("木材："));
  DrawPanelText(left + 233, top + 203, kValueColor, materialText(m.materials[0]));
  // A count of 0 marks an unused slot. The first material is drawn untested because every class in
  // the table has one.
  if (m.materials[1].count != 0)
    DrawPanelText(left + 233, top + 223, kValueColor, materialText(m.materials[1]));
  if (m.materials[2].count != 0) {
    DrawPanelText(left + 185, top + 253, kLabelColor, GB("铁："));
    DrawPanelText(left + 217, top + 253, kValueColor, materialText(m.materials[2]));
  }
  DrawPanelText(left + 335, top + 92, kLabelColor, GB("捕鱼："));
  DrawPanelText(left + 383, top + 92, kValueColor, std::to_string(m.fishingLevel) + " " + GB("级"));
  // Classes that need no craftsman level leave that line out, and the durability moves up into its
  // place: durability and crew stand at 112 and 132, or at 132 and 152 below a craftsman line.
  int32_t line = 112;
  if (m.craftsmanLevel != 0) {
    DrawPanelText(left + 335, top + 112, kLabelColor, GB("工匠："));
    DrawPanelText(left + 383, top + 112, kValueColor, std::to_string(m.craftsmanLevel) + " " + GB("级"));
    line = 132;
  }
  DrawPanelText(left + 335, top + line, kLabelColor, GB("船耐久度："));
  DrawPanelText(left + 415, top + line, kValueColor, std::to_string(m.durability));
  DrawPanelText(left + 335, top + line + 20, kLabelColor, GB("限乘人数："));
  DrawPanelText(left + 415, top + line + 20, kValueColor, std::to_string(m.crewLimit) + GB("人"));
}

void TDox_DoNewBoat::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  // With no class shown the value is -1, and only the window picture is drawn.
  if (shownClass >= 1 && shownClass <= kClasses) PaintRequirements(shownClass);
}

void TDox_DoNewBoat::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  // The class under the mouse is shown in the same frame that finds it, while none is chosen.
  const int32_t hovered = RowAt(manager.MouseX(), manager.MouseY());
  // Rows count from 0 and classes from 1, so row 0 shows class 1. Once a class is chosen the panel
  // stays on it, whatever the mouse passes over while the name is asked for.
  if (chosenClass < 0) shownClass = static_cast<int8_t>(hovered >= 0 ? hovered + 1 : -1);
  Paint();
  for (int32_t i = 0; i < static_cast<int32_t>(rows.size()); ++i) {
    const TRect rect = RowRect(i);
    const bool lit = i == hovered || i + 1 == chosenClass;
    DrawSmallWidgetText(rect.Left, rect.Top, lit ? 0 : 1, lit ? 0x07FF : 0x0015, lit ? 0x0015 : 0, kPanelWrap,
                        kPanelLineHeight, rows[static_cast<size_t>(i)]);
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void TDox_DoNewBoat::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  chosenClass = row + 1;
  shownClass = static_cast<int8_t>(chosenClass);
  // A failed check clears the choice at once; otherwise the panel would stay fixed on a class that
  // cannot be built.
  if (!CheckRequirements(chosenClass)) {
    chosenClass = -1;
    return;
  }
  if (qo_TextInputForm != nullptr)
    qo_TextInputForm->AskText(GB("请为你的「") + ShipClassNames[chosenClass] + GB("」命名"),
                              [](bool ok, const std::string& text) {
                                // The window is looked up through the global when the answer
                                // comes, so an answer after it has closed is dropped.
                                if (Dox_DoNewBoat != nullptr) Dox_DoNewBoat->NameAnswer(ok, text);
                              });
}

void OpenDoNewBoat() {
  if (qo_MenuHandler == nullptr) return;
  // Close empties the global and frees the old window before the new one takes its place, so a
  // reopened window starts with no class chosen.
  if (Dox_DoNewBoat != nullptr) Dox_DoNewBoat->Close();
  Dox_DoNewBoat = new TDox_DoNewBoat(1);
  qo_MenuHandler->AddWindow(Dox_DoNewBoat);
  Dox_DoNewBoat->FillAndShow();
}
