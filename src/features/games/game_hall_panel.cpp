// The board games' players' panel: portraits by figure, the players from the table's seats, the status
// frames, the hover flags and the hints.
#include "features/games/game_hall_panel.h"

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/kit/mall_widgets.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/text_renderer.h"
#include "scene/scene_ctrl.h"
#include "ui/window_manager.h"

namespace {

// Loads, places and draws the two side entries of a board game's panel. LoadPlayers fills the
// portraits and names from the role, the player directory and the scene's table seats; the scores
// and the boxes come from the owning game. UpdateHover turns the mouse position into four flags,
// and DrawHints later reads those flags together with the hover timer. The draw methods paint onto
// the shared FrameCanvas and do nothing while it is null.
constexpr const char* kPanelArchive = "pic\\MoxGame.mrg";
constexpr uint16_t kPanelNameColour = 0xFFFF;
constexpr uint16_t kHintBackColour = 0xFFE0;
constexpr uint16_t kHintTextColour = 0x0841;
constexpr int32_t kHintLineHeight = 19;
constexpr int32_t kScreenWidth = 800;

// Left and top edges belong to the box, right and bottom do not: with x 10 and width 20 it covers
// 10 to 29, so adjoining boxes never both match.
bool InBox(const TGameBox& box, int32_t x, int32_t y) {
  return x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
}

bool HasPicture(const std::unique_ptr<Tqo_Mem8bit>& picture) {
  return picture != nullptr && picture->pixels != nullptr;
}

// Without a role the id is 0, and the seat comparisons below then run against 0.
int32_t PanelOwnId() {
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}

const Tqo_Player* PanelPlayer(int32_t id) {
  return qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(id) : nullptr;
}

}  // namespace

std::string FigurePortraitName(uint8_t figure) {
  struct TRange {
    uint8_t first;
    uint8_t last;
    const char* prefix;
  };
  constexpr TRange kRanges[] = {{1, 4, "man"}, {11, 14, "bman"}, {128, 132, "woman"}, {138, 142, "bwoman"}};
  for (const TRange& range : kRanges) {
    // The number restarts at 1 in each range: figure 130 gives 130 - 128 + 1 = 3, so "woman03",
    // and 12 gives "bman02". Figure 5 falls between ranges and ends in the empty name.
    if (figure >= range.first && figure <= range.last)
      return Format("%s%.2d", range.prefix, figure - range.first + 1);
  }
  return {};
}

std::unique_ptr<Tqo_Mem8bit> LoadFigurePortrait(uint8_t figure) {
  const std::string name = FigurePortraitName(figure);
  if (name.empty()) return nullptr;
  return LoadMrgPicture8(kPanelArchive, name);
}

// Only 2 selects the second name; 0, 1 and any other value give the first.
std::string TableCurrencyName(uint8_t currency) {
  return currency == 2 ? GB("娱乐币") : GB("霁川币");
}

// Constructor and destructor are defined here because the header only forward-declares
// Tqo_Mem8bit, and destroying the unique_ptr members needs the complete type.
TGameHallPanel::TGameHallPanel() = default;
TGameHallPanel::~TGameHallPanel() = default;

void TGameHallPanel::LoadPortraits() {
  statusFrame = LoadMrgPicture8(kPanelArchive, "F_status");
  const int32_t ownId = PanelOwnId();
  const Tqo_Player* own = PanelPlayer(ownId);
  // An unknown own player clears the portrait, whereas side 1 keeps its previous one when no
  // opponent is found.
  sides[kOwnSide].portrait = own != nullptr ? LoadFigurePortrait(own->Profession) : nullptr;
  if (qo_SceneCtrl == nullptr) return;
  const std::vector<int32_t>& seats = qo_SceneCtrl->TableSeats;
  // At most two seats are looked at, and a shorter list is fine. The seat that does not hold the
  // own id is the opponent; if neither holds it, both pass and the later known player wins.
  for (size_t seat = 0; seat < 2 && seat < seats.size(); ++seat) {
    if (seats[seat] == ownId) continue;
    if (const Tqo_Player* other = PanelPlayer(seats[seat]))
      sides[kOtherSide].portrait = LoadFigurePortrait(other->Profession);
  }
}

void TGameHallPanel::LoadPlayers() {
  LoadPortraits();
  if (qo_Role != nullptr) sides[kOwnSide].name = qo_Role->GetOwnName();
  if (qo_SceneCtrl == nullptr) return;
  const std::vector<int32_t>& seats = qo_SceneCtrl->TableSeats;
  for (size_t seat = 0; seat < 2 && seat < seats.size(); ++seat) {
    if (seats[seat] == PanelOwnId()) continue;
    if (const Tqo_Player* other = PanelPlayer(seats[seat])) sides[kOtherSide].name = other->GetName();
  }
}

void TGameHallPanel::DrawNamesAndScores() const {
  if (qo_Chinese == nullptr || FrameCanvas == nullptr) return;
  for (const TSide& side : sides) {
    // Pointers pair each text with its box, so the strings are not copied for drawing. An empty
    // text is skipped.
    for (const auto& [text, box] :
         {std::pair{&side.name, &side.nameBox}, std::pair{&side.score, &side.scoreBox}}) {
      if (text->empty()) continue;
      qo_Chinese->DrawTextOnPicture(box->x, box->y, 1, kPanelNameColour, 0, box->width, box->height, *text,
                                    *FrameCanvas, true);
    }
  }
}

void TGameHallPanel::DrawFrames() const {
  if (FrameCanvas == nullptr) return;
  for (const TSide& side : sides) {
    // One status frame picture serves both sides. It is pasted before the portrait, so the
    // portrait lies on top where they overlap.
    if (HasPicture(statusFrame))
      FrameCanvas->PastePicture(side.nameBox.x, side.nameBox.y, *statusFrame, true);
    if (HasPicture(side.portrait))
      FrameCanvas->PastePicture(side.portraitBox.x, side.portraitBox.y, *side.portrait, true);
  }
}

void TGameHallPanel::UpdateHover() {
  // Without a window manager the flags keep their last values.
  if (qo_MenuHandler != nullptr) UpdateHoverAt(qo_MenuHandler->MouseX(), qo_MenuHandler->MouseY());
}

void TGameHallPanel::UpdateHoverAt(int32_t x, int32_t y) {
  // The index is the side for portraits and 2 + side for scores; DrawHints relies on this layout.
  hover[0] = InBox(sides[kOwnSide].portraitBox, x, y) ? 1 : 0;
  hover[1] = InBox(sides[kOtherSide].portraitBox, x, y) ? 1 : 0;
  hover[2] = InBox(sides[kOwnSide].scoreBox, x, y) ? 1 : 0;
  hover[3] = InBox(sides[kOtherSide].scoreBox, x, y) ? 1 : 0;
}

int32_t TGameHallPanel::HintLeft(const std::string& text, int32_t x) {
  const int32_t width = static_cast<int32_t>(text.size()) * 8 + 4;
  // Ten bytes of text make a width of 84: at x 750 the right edge would be 834, so the hint moves
  // to 716. The length counts bytes, so a two-byte character takes 16 pixels.
  return x + width > kScreenWidth ? kScreenWidth - width : x;
}

void TGameHallPanel::DrawHint(const std::string& text, int32_t x, int32_t y) {
  if (qo_Chinese == nullptr || FrameCanvas == nullptr) return;
  // The same width formula as in HintLeft; the two have to change together or the shift no longer
  // fits the box.
  const int32_t width = static_cast<int32_t>(text.size()) * 8 + 4;
  x = HintLeft(text, x);
  qo_Chinese->DrawTextOnPicture(x + 2, y + 2, 0, kHintTextColour, kHintBackColour, width, kHintLineHeight,
                                text, *FrameCanvas, false);
}

void TGameHallPanel::DrawHints() const {
  // A rest of exactly 400 ms still shows nothing; 401 does.
  if (qo_MenuHandler == nullptr || FrameTick - qo_MenuHandler->hoverStart <= kHintDelayMs) return;
  // Without a scene the currency counts as 1.
  const uint8_t currency = qo_SceneCtrl != nullptr ? qo_SceneCtrl->TableSetting2 : 1;
  for (size_t s = 0; s < sides.size(); ++s) {
    const TSide& side = sides[s];
    if (hover[s] != 0) DrawHint(side.name, side.portraitBox.x, side.portraitBox.y);
    if (hover[2 + s] != 0)
      DrawHint(TableCurrencyName(currency) + ":" + side.score, side.scoreBox.x, side.scoreBox.y);
  }
}
