// Drawing the NPCs: their entries in the map view's draw list, the figure, the name plate (where the NPC
// under the mouse is found), the rotating speech with the board counter, and the speech bubble; and the
// map paint hooks through which the paint pass reaches them.
#include <array>

#include "actors/npcs/npc_manager.h"
#include "actors/npcs/npc_world.h"
#include "actors/persons/name_plate_tables.h"
#include "actors/view/map_ctrl.h"
#include "actors/view/paint_layers.h"
#include "common/format.h"
#include "media/figure_drawing.h"
#include "media/mem_pictures.h"
#include "media/mouse_hover.h"
#include "media/role_appearance.h"
#include "media/text_renderer.h"
#include "platform/colours16.h"
#include "services/ticker.h"
#include "ui/display_target.h"
#include "ui/window_manager.h"

using namespace npc_world;

namespace {

// Puts the scene's visible NPCs into the map view's draw list and draws them when the paint pass
// calls back through the map paint hooks. AddToDrawList chooses by visibility and view, Draw
// paints the figure, and the overlay passes paint bubble, speech and name plate. DrawName also
// records the NPC under the mouse, so selection depends on the plate being drawn. The hooks are
// shared with other scene objects, whose handlers are saved on installation, called for objects
// that are not NPCs and put back on removal.
constexpr int32_t kBubblePass = 2;
constexpr int32_t kNamePass = 4;
constexpr int32_t kCtrlPass = 5;

bool FactionNpc(int32_t id) {
  return Within(id, 60028, 60063);
}

bool BoardNpc(int32_t id) {
  return Within(id, 56660, 56665);
}

// The camp display hides the NPCs' names and figures while the own person stands on its camp's ground.
bool HiddenGround() {
  TNpcServices& services = Services();
  return services.CampDisplay() == 2 && services.IsOnOwnGround();
}

// Text onto the display's back surface in colour C (text colour C, shade 0); a text shown frame after
// frame through the NPC's memo of it.
void Write(int32_t x, int32_t y, uint16_t colour, int32_t wrap, int32_t lineHeight, const std::string& text,
           uint16_t shade = 0, TTextMemo* memo = nullptr) {
  TDirectDrawSurface* back = BackSurface();
  // Without a back surface or a text renderer the text is skipped, so the callers need no test of
  // their own.
  if (back == nullptr || qo_Chinese == nullptr) return;
  if (memo != nullptr) {
    qo_Chinese->DrawText(x, y, 0, colour, shade, wrap, lineHeight, text, *back, true, *memo);
  } else {
    qo_Chinese->DrawText(x, y, 0, colour, shade, wrap, lineHeight, text, *back, true);
  }
}

// The place of a statue NPC 41288 by its object number: 1..3 the winners, 4 the rank statue, 0 none.
int32_t StatuePlace(int32_t objectNo) {
  switch (objectNo) {
    case 38:
      return 1;
    case 39:
      return 2;
    case 36:
      return 3;
    case 13:
    case 14:
    case 37:
      return 4;
    default:
      return 0;
  }
}

std::function<void(TSceneObject&, int32_t, int32_t)> otherListObjects;
std::function<void(TSceneObject&, int32_t, int32_t, int32_t)> otherOverlays;

}  // namespace

uint16_t Tqo_NPC::NameColour() const {
  const int32_t v = Definition.NameColour;
  // The limits belong to the middle colour: 350 and -350 are both yellow, 351 takes 0xFFFF and
  // -351 takes 0x07FF.
  return v > 350 ? 0xFFFF : v >= -350 ? kColourYellow : 0x07FF;
}

// The margins at the sides and below keep an NPC whose point has just left the view but whose
// figure or texts still reach into it. Above there is no margin, because the plate and the speech
// are drawn higher than the point. Modes other than the tile map and the scene map list no NPCs.
void Tqo_NPCManager::AddToDrawList(int32_t viewX, int32_t viewY) {
  const int32_t mode = Mode();
  int32_t left = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  if (mode == smTileMap) {
    left = viewX - 45;
    right = viewX + 845;
    bottom = viewY + 630;
  } else if (mode == smSceneMap) {
    left = viewX - 60;
    right = viewX + 860;
    bottom = viewY + 660;
  } else {
    return;
  }
  const int32_t own = NpcOwnScene();
  const int64_t now = Now();
  ForEach([&](Tqo_NPC& npc) {
    // Returning here leaves out this one NPC and the loop goes on with the next.
    if (own == 2801 && npc.NpcId == 17019 && Period() != 6) return;
    if (own == 2496 && npc.NpcId == 60457) {
      TNpcServices& services = Services();
      const int64_t timer = services.AppearanceTimer();
      // The NPC is hidden for the first 60,000 ms after the timer and shown from then on. The
      // first pass later than 63,000 ms restarts the timer, so the following pass hides it again.
      // With the timer at 100,000 it appears at 160,000, and a pass at 163,001 starts the next
      // round. The sums are made in 64 bits, so they do not wrap like a 32-bit tick count.
      if (now < timer + 60000) {
        // Visible is cleared right after this, so the notice is posted once for each change from
        // shown to hidden and not on every pass.
        if (npc.Visible != 0) PostTicker(GB("留拔..."));
        npc.Visible = 0;
      } else {
        npc.Visible = 1;
      }
      if (now > timer + 63000) services.SetAppearanceTimer(static_cast<uint32_t>(now));
    }
    if (npc.Visible != 0 && npc.X >= left && npc.X < right && npc.Y >= viewY && npc.Y < bottom &&
        qo_MapCtrl != nullptr)
      qo_MapCtrl->AddToDrawList(&npc, 0, npc.X, npc.Y);
  });
}

void Tqo_NPC::Draw(int32_t viewX, int32_t viewY) {
  if (mainrole == nullptr || FrameCanvas == nullptr) return;
  const int32_t mode = Mode();
  const int32_t action = MoveState == 1 ? 1 : 2;
  const int32_t x = X - viewX;
  const int32_t y = Y - viewY;
  // The body is drawn without an owner: an NPC is chosen through its name plate only.
  const auto small = [&](int32_t figure) {
    DrawFigureSmall(*mainrole, x, y, nullptr, figure, action, Facing, Frame, *FrameCanvas, 0, false, true,
                    true, 0, 0);
  };
  const auto full = [&](int32_t figure) {
    DrawFigure(*mainrole, x, y, nullptr, figure, action, Facing, Frame, *FrameCanvas, 0, false, true, true, 0,
               0);
  };
  // Tile maps and the small-figure setting leave before the camp test, the event figures and the
  // battle mark, which therefore concern full-size figures only.
  if (mode == smTileMap) {
    small(Definition.Figure);
    return;
  }
  if (mode != smSceneMap) return;
  if (SceneServices != nullptr && SceneServices->SmallFigures()) {
    small(Definition.Figure);
    return;
  }
  if (HiddenGround()) return;
  TNpcServices& services = Services();
  // Event mode 3 is asked first, so a faction NPC takes figure 20435 even in a counter-mode scene.
  if (services.EventMode() == 3 && FactionNpc(NpcId)) {
    full(20435);
  } else if (services.IsCounterModeScene()) {
    full(AlternateFigure);
  } else {
    full(Definition.Figure);
  }
  if (BattleMark == 1 && qo_Chinese != nullptr)
    qo_Chinese->DrawTextOnPicture(x - 40, y - 60, 1, kColourRed, 0, 300, 15, GB("战役进行中"), *FrameCanvas,
                                  true);
}

// The plate is written from top to bottom with py as the running line position. It starts 100
// above the NPC's point, and the blocks that add lines move it on for those that follow, so their
// order matters.
void Tqo_NPC::DrawName(int32_t viewX, int32_t viewY) {
  TNpcServices& services = Services();
  const int32_t px = X - viewX - 40;
  int32_t py = Y - viewY - 100;
  const bool hidden = HiddenGround();
  const uint16_t colour = NameColour();
  const int32_t s = Definition.School;
  // The shift by 14 closes the gap between the two ranges: school 37 asks for 37, school 52 for 38
  // and school 54 for 40.
  if (!hidden && (Within(s, 10, 37) || Within(s, 52, 54))) {
    // Schools 52..54 take the built-in names 28..30.
    Write(px, py, kColourGreen, 200, 15, BuiltInSchoolName(s <= 37 ? s : s - 14), 0, &SchoolMemo);
  }
  // The step is taken even when no school line was written, so names stand at the same height with
  // and without a school.
  py += 18;
  // Counts 8 pixels for each byte of the name: a name of 10 bytes is 80 wide. The number display
  // and the mouse test both rely on this width.
  const int32_t nameWidth = 8 * static_cast<int32_t>(Name.size());
  if (!hidden) {
    if (services.EventMode() == 3 && FactionNpc(NpcId)) {
      Write(px, py, colour, 200, 15, GB("黄金猪"));
    } else if (services.NumberDisplayOn() && services.NameHiddenMap()) {
      Write(px + nameWidth, py, colour, 200, 15, Format("%d", NpcId));
    }
    Write(px, py, colour, 200, 15, Name, 0, &NameMemo);
  }
  if (NpcId == 41288) {
    const int32_t place = StatuePlace(ObjectNo);
    if (place >= 1 && place <= 3) {
      static const std::array<const std::string*, 3> kPlaces{&GB("冠军"), &GB("亚军"), &GB("季军")};
      Write(px, py, colour, 200, 15, *kPlaces[static_cast<size_t>(place - 1)]);
      Write(px, py + 18, kColourYellow, 160, 18, services.WinnerName(place));
      py += 36;
    } else if (place == 4) {
      // The union line needs an id and both names; if one is missing nothing is written and py
      // stays where it is.
      const std::string shortName = services.RankUnionShortName();
      const std::string orgName = services.RankUnionOrgName();
      if (services.RankUnionId() != 0 && !shortName.empty() && !orgName.empty()) {
        Write(px, py, colour, 300, 50, orgName + "-" + shortName);
        py += 36;
      }
    }
  }
  if (qo_MenuHandler != nullptr) {
    const int32_t mx = qo_MenuHandler->MouseX();
    const int32_t my = qo_MenuHandler->MouseY();
    // The right and lower edges are excluded: with px = 100 and a width of 80, mouse columns 100
    // to 179 hit. Where plates overlap, the one drawn last overwrites the earlier ones and wins.
    if (mx >= px && mx < px + nameWidth && my >= py && my < py + 15)
      MouseHover.widgetUnderMouse = AsHoverOwner(this);
  }
  py += 18;
  if (services.NumberDisplayOn() && Among(NpcId, {41073, 41074, 41231}))
    Write(px, py, colour, 200, 15, GB("原先编号:") + Format("%d", ObjectNo));
  if (BoardNpc(NpcId) && !hidden) {
    static const std::array<const std::string*, 6> kBoardLabels{
        &GB("适合实战10万玩家"),  &GB("适合实战500万玩家"), &GB("适合实战1千万玩家"),
        &GB("适合实战5千万玩家"), &GB("适合实战1亿玩家"),   &GB("适合实战1亿5千万玩家")};
    // BoardNpc has limited the number to 56660..56665, so the index runs from 0 to 5.
    Write(X - viewX - 60, Y - viewY - 60, kColourYellow, 160, 18,
          *kBoardLabels[static_cast<size_t>(NpcId - 56660)]);
  }
}

void Tqo_NPC::DrawSpeech(int32_t viewX, int32_t viewY) {
  if (!Speech.empty()) Write(X - viewX - 80, Y - viewY - 170, kColourYellow, 160, 18, Speech, 0, &SpeechMemo);
  if (!BoardNpc(NpcId)) return;
  const uint16_t count = BoardCount();
  // The guard was already in this pass's draw list, so a count of 0 takes its figure away when the
  // list is next built. The number itself is left out at once.
  Visible = count != 0 ? 1 : 0;
  if (count != 0) Write(X - viewX - 15, Y - viewY - 20, 31, 160, 18, Format("%u", count), 2016);
}

void Tqo_NPC::DrawBubble(int32_t viewX, int32_t viewY) {
  if (!BubbleText.empty())
    Write(X + BubbleOffsetX - viewX + 20, Y + BubbleOffsetY - viewY + 10, kColourYellow, 160, 18, BubbleText,
          0, &BubbleMemo);
}

// --- The paint pass's hooks (the other owners of the shared slots keep their kinds).

void InstallNpcPaintHooks() {
  TMapPaintHooks& hooks = MapPaintHooks;
  hooks.addNpcs = [](int32_t viewX, int32_t viewY) {
    if (qo_NPCManager != nullptr) qo_NPCManager->AddToDrawList(viewX, viewY);
  };
  // The earlier handler must be saved before the slot is overwritten. Installing twice without
  // removing would save the NPC handler as its own predecessor, and any other object would then
  // recurse without end.
  otherListObjects = hooks.drawListObject;
  hooks.drawListObject = [](TSceneObject& object, int32_t viewX, int32_t viewY) {
    if (object.SceneKind() == TSceneObjectKind::Npc) {
      static_cast<Tqo_NPC&>(object).PaintEntry(viewX, viewY);
    } else if (otherListObjects) {
      otherListObjects(object, viewX, viewY);
    }
  };
  otherOverlays = hooks.drawObjectOverlay;
  hooks.drawObjectOverlay = [](TSceneObject& object, int32_t pass, int32_t viewX, int32_t viewY) {
    if (object.SceneKind() != TSceneObjectKind::Npc) {
      if (otherOverlays) otherOverlays(object, pass, viewX, viewY);
      return;
    }
    Tqo_NPC& npc = static_cast<Tqo_NPC&>(object);
    // Overlay passes other than the bubble, name and control passes draw nothing for an NPC.
    if (pass == kBubblePass) {
      npc.DrawBubble(viewX, viewY);
      npc.DrawSpeech(viewX, viewY);
    } else if (pass == kNamePass || pass == kCtrlPass) {
      npc.DrawName(viewX, viewY);
    }
  };
}

void RemoveNpcPaintHooks() {
  TMapPaintHooks& hooks = MapPaintHooks;
  hooks.addNpcs = nullptr;
  // Restores what was in the slots at installation. A handler that someone else put in afterwards
  // is lost, so owners that chain on these slots have to be removed in reverse order.
  hooks.drawListObject = std::move(otherListObjects);
  hooks.drawObjectOverlay = std::move(otherOverlays);
  // A moved-from std::function has no defined content, so the saved handlers are emptied
  // explicitly.
  otherListObjects = nullptr;
  otherOverlays = nullptr;
}
