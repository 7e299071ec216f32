// The placed objects' face and their behaviour under the mouse: the first pass onto the scene picture with
// the hit tests, the night lights, the second pass onto the screen (the wish tree's ornaments, the sand
// castle's rising number and finishing effect, the stand's sign), the hover labels, the clicks with the
// messages they send, and the paint pass's hooks that reach all of them.
#include <cmath>
#include <functional>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "actors/view/paint_layers.h"
#include "common/format.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "common/text_utils.h"
#include "common/timers.h"
#include "features/growth/lifeskills/permit_worker_form.h"
#include "features/kit/high_level_skill.h"
#include "features/transport/barbecue_form.h"
#include "features/transport/item_npc.h"
#include "hud/command_menu.h"
#include "link/msg_sender.h"
#include "media/display_pixels.h"
#include "media/light_masks.h"
#include "media/mem8bit.h"
#include "media/text_renderer.h"
#include "scene/scene_ctrl.h"
#include "services/scene_services.h"
#include "services/ticker.h"
#include "ui/cursor.h"
#include "ui/display_target.h"
#include "ui/interface_pictures.h"
#include "ui/window_manager.h"

namespace {

// These label colours go straight to the text renderer as 16-bit values, in the same form as
// signColour of a stand.
constexpr uint16_t kLabelYellow = 0xFFE0;
constexpr uint16_t kLabelMagenta = 0xF81F;
// Both limits count bytes, not characters. CutToWholeCharacters applies them, so a multi-byte
// character at the limit is dropped rather than split.
constexpr size_t kPlacedNameBytes = 16;
constexpr size_t kPlacedWishBytes = 32;
constexpr uint32_t kSignSwitchMs = 3000;
constexpr int32_t kCampfireReach = 100;
constexpr int32_t kWishCursor = 58;
constexpr int32_t kCastleCursor = 102;

// The handlers that were in MapPaintHooks before the install. The replacement hooks pass on to
// them whatever is not a placed object, and RemoveItemNpcPaintHooks puts them back.
std::function<void(TSceneObject&, int32_t, int32_t)> otherPlacedObjects;
std::function<void(TSceneObject&, int32_t, int32_t, int32_t)> otherPlacedOverlays;
std::function<void(TSceneObject&)> otherPlacedLabels;
std::function<void(int32_t, int32_t)> otherPlacedAdds;
// Guards the saved handlers: a second install would save this code's own hooks as the previous
// ones, and each would then call itself without end.
bool placedHooksInstalled = false;
constexpr int32_t kPlacedOverlayPass = 1;

// Null covers both a missing manager and a missing picture, so callers need one test. The picture
// stays the manager's property and must not be kept beyond the current drawing.
const Tqo_Mem8bit* PlacedPicture(std::string_view name) {
  return Dox_ItemNpcManager != nullptr ? Dox_ItemNpcManager->Picture(name) : nullptr;
}

// One picture pasted onto the scene picture (cut to `part` when given); with `hit` the object becomes the
// one under the mouse where it is opaque.
void PastePlaced(const TDox_ItemNpc& owner, std::string_view name, int32_t x, int32_t y, const TRect* part,
                 bool hit) {
  // A picture that is not loaded is skipped silently, so one missing entry leaves the object's
  // other parts drawn.
  const Tqo_Mem8bit* picture = PlacedPicture(name);
  if (picture == nullptr || FrameCanvas == nullptr || FrameCanvas->pixels == nullptr) return;
  // `cut` may refer to `whole`, so `whole` has to stay a named local that lives until the paste is
  // done.
  const TRect whole{0, 0, picture->width, picture->height};
  const TRect& cut = part != nullptr ? *part : whole;
  if (!hit) {
    FrameCanvas->PastePicturePart(x, y, *picture, cut, true);
    return;
  }
  // Without a menu handler the mouse counts as being at (-1, -1).
  const int32_t mouseX = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseX() : -1;
  const int32_t mouseY = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseY() : -1;
  FrameCanvas->PastePicturePartHitTest(static_cast<const TObject*>(&owner), mouseX, mouseY, x, y, *picture,
                                       cut, true);
}

// A picture copied straight onto the screen, its pixels of value 0 left out.
void PasteOnScreen(const Tqo_Mem8bit& picture, int32_t x, int32_t y, const TRect& part) {
  TDirectDrawSurface* back = BackSurface();
  if (back == nullptr || picture.pixels == nullptr) return;
  const PixelPlane plane{picture.pixels, picture.width, picture.height, picture.pitch};
  WritePixelsToSurface(*back, plane, part, x, y, true);
}

// Empty text, a missing surface or a missing renderer all end here without drawing, so callers
// pass labels and sign lines unchecked. `large` only chooses the renderer's method; the arguments
// are the same.
void WriteOnScreen(int32_t x, int32_t y, uint16_t colour, int32_t lineHeight, int32_t wrap,
                   const std::string& text, bool large = false) {
  TDirectDrawSurface* back = BackSurface();
  if (back == nullptr || qo_Chinese == nullptr || text.empty()) return;
  if (large) {
    qo_Chinese->DrawLargeText(x, y, 0, colour, 0, wrap, lineHeight, text, *back, true);
  } else {
    qo_Chinese->DrawText(x, y, 0, colour, 0, wrap, lineHeight, text, *back, true);
  }
}

// The campfires and the wish tree light up in the night periods of the game clock.
bool NightPeriod() {
  if (qo_SceneCtrl == nullptr) return false;
  const uint8_t period = qo_SceneCtrl->ClockPeriod;
  // The night wraps round the end of the count: periods 10, 11, 0, 1 and 2 are lit, 3 to 9 are
  // not. Without a scene controller it counts as day.
  return period < 3 || period == 10 || period == 11;
}

// Kind 0 also stands for a missing cursor, so a successful comparison with a non-zero kind proves
// that qo_Cursor is not null. Click relies on this.
int32_t CursorKind() {
  return qo_Cursor != nullptr ? qo_Cursor->cursorKind : 0;
}

void SetCursorKind(int32_t kind) {
  if (qo_Cursor != nullptr) qo_Cursor->SetKind(kind);
}

// Without a sender the command is dropped without notice; callers get no result to test.
void SendPlacedCommand(uint8_t subCode, const std::string& payload) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendGameCmd(subCode, payload);
}

// The light spot of a size centred on a screen point, only on the own character's map.
void AddPlacedLight(const TDox_ItemNpc& object, int32_t size, int32_t cx, int32_t cy) {
  const Tqo_Man* own = OwnPersonOrNull();
  // A size of 0 means no light. The map comparison needs both the own person and the scene
  // controller; if either is missing, the light is added without it.
  if (size == 0 || (own != nullptr && qo_SceneCtrl != nullptr && own->SceneId != qo_SceneCtrl->SceneId))
    return;
  // The flag follows the parity of frameA, so it alternates as the animation advances: frame 4
  // gives false, frame 5 true.
  AddLightSpot(size, object.frameA % 2 != 0, cx, cy);
}

// Contents 1 to 5 map to entries 0 to 4, so 3 gives "gfish". Both 0 and kNothing (255) yield null,
// which the caller takes as nothing to draw.
const char* ContentPicture(uint8_t content) {
  static constexpr const char* kContents[] = {"gempty", "gother", "gfish", "gchick", "gpig"};
  return content >= 1 && content <= 5 ? kContents[content - 1] : nullptr;
}

// Here 0 is a valid fire, unlike content 0. Values above 2, kNothing among them, have no picture.
const char* FirePicture(uint8_t size) {
  static constexpr const char* kFires[] = {"bfire", "mfire", "sfire"};
  return size <= 2 ? kFires[size] : nullptr;
}

}  // namespace

// --- First pass --------------------------------------------------------------------------------------

void TDox_ItemNpc::Draw(int32_t viewX, int32_t viewY) {
  // The origin is a map position; subtracting the view's corner gives the screen position. An
  // origin of 1300 with viewX 1000 is drawn at 300.
  const int32_t sx = originX - viewX;
  const int32_t sy = originY - viewY;
  switch (kind) {
    case pkCampfire:
      // Fire and content are independent: `state` chooses the fire and `variant` the food, each
      // with its own frame cut (sourceA and sourceB). A fire of size 0 starts 48 pixels higher
      // than the other two. For campfires pictureSet holds the light's size.
      if (state != kNothing) {
        if (const char* fire = FirePicture(state))
          PastePlaced(*this, fire, sx, state == 0 ? sy : sy + 48, &sourceA, true);
        if (NightPeriod()) AddPlacedLight(*this, pictureSet, sx + 45, sy + 60);
      }
      if (const char* content = ContentPicture(variant))
        PastePlaced(*this, content, sx - 20, sy - 30, &sourceB, true);
      break;
    case pkWishTree:
      // All three pictures take part in the hit test, so the mouse finds the tree on its side
      // pieces too. The ornaments come later, in DrawOverlay, and add nothing to the hit area.
      PastePlaced(*this, "XMasTree", sx, sy, nullptr, true);
      if (Glowing() && NightPeriod()) AddPlacedLight(*this, 3, sx + 105, sy + 310);
      PastePlaced(*this, "snowpm5", sx - 80, sy + 210, nullptr, true);
      PastePlaced(*this, "snowpm4", sx + 160, sy + 210, nullptr, true);
      break;
    case pkSandCastle:
      // Six stages share five pictures: stages 1 and 2 both use picture 1, and each later stage
      // uses the one below its number. Variant 2 at stage 4 gives "ksand23". Stage 0 draws
      // nothing.
      if (variant >= 1 && variant <= 3 && pictureSet >= 1 && pictureSet <= 6)
        PastePlaced(*this, Format("ksand%d%d", variant, pictureSet == 1 ? 1 : pictureSet - 1), sx, sy,
                    nullptr, true);
      break;
    case pkResourceArea:
      DrawResourceArea(sx, sy);
      break;
    case pkVendorStand:
      // Both pastes go without the hit test, so a stand does not become the object under the mouse
      // through them; the label and click switches have no stand case either. The board has its
      // own map position, independent of the origin.
      if (variant >= 1 && variant <= 10) {
        PastePlaced(*this, Format("Vendor%.2d", variant), sx, sy, nullptr, false);
        PastePlaced(*this, "Vendor22", boardX - viewX, boardY - viewY, nullptr, false);
      }
      break;
    default:
      break;
  }
}

// For areas `state` is the sort and `variant` the picture. Lumbering draws one tree and returns;
// the other sorts choose a name and a cut, then share the three pastes at the end.
void TDox_ItemNpc::DrawResourceArea(int32_t sx, int32_t sy) {
  if (state == raLumbering) {
    static constexpr const char* kTrees[] = {"rTree1", "rTree2", "yTree1", "yTree2", "bTree1", "bTree2"};
    if (variant >= 1 && variant <= 6) PastePlaced(*this, kTrees[variant - 1], sx, sy, nullptr, true);
    return;
  }
  std::string name;
  TRect part{};
  // `cut` points at `part`, so the branches below can fill `part` afterwards. Farming sets the
  // pointer to null instead, which makes PastePlaced use the whole picture.
  const TRect* cut = &part;
  if (state == raFishing) {
    static constexpr const char* kFish[] = {"yfish", "rfish", "bfish"};
    name = kFish[frameA % 3];
    // Frames lie one below the other, 96 rows each. At frameA 1 the name is "rfish" and the cut
    // covers rows 96 to 191, since the lower edge is exclusive.
    part = TRect{0, 96 * frameA, 48, 96 * frameA + 96};
  } else if (state == raMining) {
    static constexpr const char* kOres[] = {"sun", "moon", "star"};
    if (variant < 1 || variant > 3) return;
    name = kOres[variant - 1];
    // Ore frames are wide and low, 96 by 48: frameA 2 takes rows 96 to 143. The ore's name comes
    // from `variant` and stays the same through the animation.
    part = TRect{0, 48 * frameA, 96, 48 * frameA + 48};
  } else if (state == raFarming) {
    static constexpr const char* kSeeds[] = {"rSeed", "ySeed", "bSeed"};
    if (variant < 1 || variant > 3) return;
    name = kSeeds[variant - 1];
    cut = nullptr;
  } else {
    return;
  }
  // One block stands at the origin and two at the offsets of blockRow. All three show the same
  // frame and are hit-tested, so each of them can be pointed at.
  const std::array<int16_t, 4>& d = TDox_ItemNpcManager::BlockOffsets(blockRow);
  PastePlaced(*this, name, sx, sy, cut, true);
  PastePlaced(*this, name, sx + d[0], sy + d[1], cut, true);
  PastePlaced(*this, name, sx + d[2], sy + d[3], cut, true);
}

// --- Second pass -------------------------------------------------------------------------------------

void TDox_ItemNpc::DrawOverlay(int32_t viewX, int32_t viewY) {
  // This pass writes to the back surface instead of the scene picture and makes no hit tests, so
  // nothing drawn here can change the object under the mouse.
  const int32_t sx = originX - viewX;
  const int32_t sy = originY - viewY;
  TDirectDrawSurface* back = BackSurface();
  if (back == nullptr) return;
  if (kind == pkWishTree && Glowing() && Dox_ItemNpcManager != nullptr) {
    const auto& offsets = TDox_ItemNpcManager::OrnamentOffsets();
    const Tqo_Mem8bit* top = PlacedPicture("TL01");
    // Ornament 1 is apart from the rest: it is blended additively and shows whenever frameA is not
    // 0, without asking OrnamentLit.
    if (top != nullptr && frameA != 0)
      Tqo_Man::BlitAdditiveToScreen(*top, sx + offsets[0][0], sy + offsets[0][1],
                                    TRect{0, 0, top->width, top->height}, *back);
    // Ornament numbers start at 1 but the offset table at 0, hence n - 1 below. Number 7 uses
    // picture "TL07" and offsets[6].
    for (int32_t n = 2; n <= TDox_ItemNpcManager::kOrnaments; ++n) {
      if (!Dox_ItemNpcManager->OrnamentLit(n)) continue;
      const Tqo_Mem8bit* ornament = PlacedPicture(Format("TL%.2d", n));
      const auto& at = offsets[static_cast<size_t>(n - 1)];
      if (ornament != nullptr)
        PasteOnScreen(*ornament, sx + at[0], sy + at[1], TRect{0, 0, ornament->width, ornament->height});
    }
  } else if (kind == pkSandCastle) {
    const int32_t x = sx + 57;
    // A growing `rise` lifts the number, because screen y runs downwards: rise 0 puts it at sy +
    // 70, rise 30 at sy + 40.
    const int32_t y = sy - rise + 70;
    // The order of the tests matters: gains of 20 or more must be caught before the general
    // positive case. A change of 25 shows a large "+25", 5 a normal "+5", and -3 brings its own
    // minus sign. Zero shows nothing.
    if (change >= 20) {
      WriteOnScreen(x, y, 0x07FF, 20, 200, Format("+%d", change), true);
    } else if (change > 0) {
      WriteOnScreen(x, y, 0x07E0, 20, 200, Format("+%d", change));
    } else if (change < 0) {
      WriteOnScreen(x, y, 0xF800, 20, 200, Format("%d", change));
    }
    // The three effect pictures are blended over one another at the same point, and all use the
    // cut in sourceA, so they advance together.
    if (finishing != 0) {
      for (const char* name : {"012", "374", "014"}) {
        if (const Tqo_Mem8bit* effect = PlacedPicture(name))
          Tqo_Man::BlitAdditiveToScreen(*effect, sx + 80, sy + 40, sourceA, *back);
      }
    }
  } else if (kind == pkVendorStand) {
    DrawStandSign(sx, sy);
  }
}

uint8_t TDox_ItemNpc::NextSignLine(uint8_t from) const {
  for (size_t k = from; k < kSignLines; ++k) {
    if (!signLines[k].empty()) return static_cast<uint8_t>(k);
  }
  for (size_t k = 0; k < kSignLines; ++k) {
    if (!signLines[k].empty()) return static_cast<uint8_t>(k);
  }
  return from;
}

void TDox_ItemNpc::DrawStandSign(int32_t sx, int32_t sy) {
  // If no namePlatesShown hook is set, names count as shown. Otherwise the hook decides for the
  // owner label only; the bubble below does not depend on it.
  const bool namesShown = !MapPaintHooks.namePlatesShown || MapPaintHooks.namePlatesShown();
  if (namesShown) WriteOnScreen(sx + 110, sy - 70, kLabelYellow, 15, 200, ownerName + " " + GB("的摊位"));
  // A stand without sign lines, or one well outside the view, gets no bubble. The line timer below
  // is then not touched either, so lines advance only while the bubble is drawn.
  if (signLineCount == 0 || sx < -200 || sx > 1000 || sy < -120 || sy > 720) return;
  // The bubble goes to the left of stands beyond x 399 and to the right of the others. At sx 500
  // the picture starts at 490 and the text at 500; at sx 300 they start at 440 and 462.
  const bool left = sx > 399;
  const int32_t bubbleY = CurrentSceneMode() == smSceneMap ? sy - 155 : sy - 140;
  DrawInterfacePicture(FindInterfacePictureId(left ? "vendor03" : "vendor04"), left ? sx - 10 : sx + 140,
                       bubbleY, true);
  if (FrameTick - lastSignSwitch > kSignSwitchMs) {
    currentSignLine = NextSignLine(currentSignLine >= 4 ? 0 : static_cast<uint8_t>(currentSignLine + 1));
    lastSignSwitch = FrameTick;
  }
  // The index is limited again here because currentSignLine is a public field and NextSignLine can
  // return its argument unchanged.
  WriteOnScreen(left ? sx : sx + 162, bubbleY + 15, signColour, 25, 100,
                signLines[std::min<size_t>(currentSignLine, kSignLines - 1)]);
}

// --- Hover label -------------------------------------------------------------------------------------

void TDox_ItemNpc::DrawHoverLabel(int32_t viewX, int32_t viewY) {
  const int32_t sx = originX - viewX;
  const int32_t sy = originY - viewY;
  switch (kind) {
    case pkCampfire:
      WriteOnScreen(sx + 25, sy + 90, kLabelYellow, 20, 200, GB("营火堆"));
      // Drawing this label has a side effect: it turns the campfire item's pointer into the kind
      // whose click leads to CampfireToolClick. Leaving out the label would also leave out that
      // change.
      if (CursorKind() == TDox_ItemNpcManager::kCampfireCursor)
        SetCursorKind(TDox_ItemNpcManager::kCampfireOverCursor);
      break;
    case pkWishTree:
      WriteOnScreen(sx + 70, sy + 330, kLabelYellow, 20, 200, GB("圣诞许愿树"));
      break;
    case pkSandCastle:
      WriteOnScreen(sx + 24, sy + 85, kLabelMagenta, 20, 200, CutToWholeCharacters(label, kPlacedNameBytes));
      // For a sand castle `state` is the completion in percent, unlike the campfire's fire size or
      // an area's sort.
      WriteOnScreen(sx + 24, sy + 105, kLabelYellow, 20, 200, GB("完成度:") + Format("%d", state) + "%");
      break;
    case pkResourceArea:
      WriteOnScreen(sx + 32, sy + 25, kLabelYellow, 20, 200, label);
      break;
    default:
      break;
  }
}

// --- Clicks ------------------------------------------------------------------------------------------

void TDox_ItemNpc::Click(TShiftState /*shift*/, int32_t x, int32_t y) {
  switch (kind) {
    case pkCampfire:
      ClickCampfire(x, y);
      break;
    case pkWishTree:
      // The wish is the text held in the command menu's fireworkText, read at the moment of the
      // click. With any other cursor the tree ignores the click.
      if (CursorKind() == kWishCursor && qo_CommandForm != nullptr)
        SendPlacedCommand(162, CutToWholeCharacters(qo_CommandForm->fireworkText, kPlacedWishBytes));
      break;
    case pkSandCastle:
      if (CursorKind() != kCastleCursor) break;
      // CursorKind() was 102 here, so qo_Cursor is not null. Index 255 means the cursor's item did
      // not come from the quick bar, and there is nothing to take off it.
      if (qo_Cursor->quickBarIndex != 255 && qo_Role != nullptr)
        qo_Role->RemoveFromQuickBar(qo_Cursor->quickBarIndex);
      SendPlacedCommand(91, Int32ToLeBytes(id));
      break;
    case pkResourceArea:
      ClickResourceArea(x, y);
      break;
    default:
      break;
  }
}

void TDox_ItemNpc::ClickCampfire(int32_t x, int32_t y) {
  const int32_t viewX = qo_MapCtrl != nullptr ? qo_MapCtrl->ViewX : 0;
  const int32_t viewY = qo_MapCtrl != nullptr ? qo_MapCtrl->ViewY : 0;
  const int32_t sx = originX - viewX;
  const int32_t sy = originY - viewY;
  // Only the 96 by 96 square at the origin accepts the click, with the right and lower edges
  // excluded. x and y are screen coordinates, so they are compared with the origin less the view's
  // corner.
  if (x < sx || x >= sx + 96 || y < sy || y >= sy + 96) return;
  const Tqo_Man* own = OwnPersonOrNull();
  if (own == nullptr) return;
  // The distance is measured on the map, from the person to a point inside the picture rather than
  // to its corner. With dx 60 and dy 80 it is exactly 100, which is still within reach.
  const double dx = static_cast<double>(own->GetX()) - (originX + 52);
  const double dy = static_cast<double>(own->GetY()) - (originY + 76);
  if (RoundToInt(std::sqrt(dx * dx + dy * dy)) > kCampfireReach) {
    PostTicker(GB("距离太远"));
    return;
  }
  // The window is asked for only once, and only for a campfire with content; a bare one is handled
  // by CampfireToolClick.
  if (BarbecueIsOpen() || variant == kNothing || variant == 0) return;
  // Set before the request goes out, so that the barbecue window finds the id when it opens.
  PlacedObjectCurrentId = id;
  SendPlacedCommand(18, Int32ToLeBytes(id));
}

// Only a bare campfire reacts. A campfire's id is also its owner's character id, which is why
// comparing it with the own id settles the ownership.
void TDox_ItemNpc::CampfireToolClick() {
  if (kind != pkCampfire || variant != kNothing) return;
  if (id == PlacedObjectOwnId()) {
    SendPlacedCommand(17, Int32ToLeBytes(id));
  } else {
    PostTicker(GB("不是自个儿的营火堆"));
  }
}

void TDox_ItemNpc::ClickResourceArea(int32_t x, int32_t y) {
  const int32_t viewX = qo_MapCtrl != nullptr ? qo_MapCtrl->ViewX : 0;
  const int32_t viewY = qo_MapCtrl != nullptr ? qo_MapCtrl->ViewY : 0;
  // Mining clicks count only on a blocked point. IsPointBlocked wants map coordinates, so the
  // view's corner is added, while IsWithinWorkReach below takes the screen point as it is.
  if (state == raMining &&
      (Dox_ItemNpcManager == nullptr || !Dox_ItemNpcManager->IsPointBlocked(viewX + x, viewY + y)))
    return;
  if (!Tmav_HighLevelSkill::IsWithinWorkReach(x, y)) {
    PostTicker(GB("距离太远，无法工作或授权"));
    // Both refusals also reset the pointer to kind 0, so the player has to take up the tool again
    // before the next try.
    SetCursorKind(0);
    return;
  }
  if (!Tmav_HighLevelSkill::HasEnergyForWork()) {
    PostTicker(GB("(精力不足)无法工作"));
    SetCursorKind(0);
    return;
  }
  const uint16_t tool = qo_Role != nullptr ? qo_Role->ToolItem : 0;
  const bool owner = ownerId == PlacedObjectOwnId();
  const bool toolFits = Tmav_HighLevelSkill::ToolMatchesAreaKind(tool, state);
  // Area ids are compared and passed on as 16-bit values. When this is the area the character is
  // assigned to, a fitting tool in hand resets the work state, so the test for state 2 further
  // down does not stop the click.
  if (qo_Role != nullptr && qo_Role->WorkAreaId == static_cast<uint16_t>(id)) {
    if (CursorKind() != 0 && toolFits) Tmav_HighLevelSkill::SetWorkState(0);
  } else if (!owner) {
    // The refusal is told, and the click still goes on to ask for the work.
    PostTicker(GB("你无法在此资源区工作"));
  }
  // With a bare pointer the owner starts farming, gets nothing from a fishing area, and asks for
  // the permit window elsewhere. With a tool in hand farming ends here, and the other sorts reset
  // the work state if the tool fits. Branches without a return go on to the work request below.
  if (owner) {
    if (CursorKind() == 0) {
      if (state == raFarming) {
        Tmav_HighLevelSkill::StartWork(raFarming, static_cast<uint16_t>(id), 0, 0, 0);
      } else if (state == raFishing) {
        return;
      } else if (mav_PermitWorkerForm == nullptr) {
        // The campfire click's id variable is used for areas too. The request goes out only while
        // no permit window exists.
        PlacedObjectCurrentId = id;
        if (qo_MsgSender != nullptr) qo_MsgSender->SendHighSkillCmd7(static_cast<uint32_t>(id));
      }
    } else if (state == raFarming) {
      return;
    } else if (toolFits) {
      Tmav_HighLevelSkill::SetWorkState(0);
    }
  }
  // This test has to come after the resets above and before the scene is marked as working;
  // otherwise a click during running work would restart its clock.
  if (qo_Role != nullptr && qo_Role->WorkState == 2) return;
  if (qo_SceneCtrl != nullptr) {
    qo_SceneCtrl->Working = 1;
    qo_SceneCtrl->WorkStartedAt = FrameTick;
  }
  Tmav_HighLevelSkill::CurrentWorkKind = state;
  Tmav_HighLevelSkill::CurrentWorkTarget = static_cast<uint16_t>(id);
  // Both values start at 0, so without a tool the request carries zeros for them.
  uint16_t secondValue = 0;
  uint8_t grade = 0;
  if (tool != 0) Tmav_HighLevelSkill::FindBagTool(tool, secondValue, grade);
  Tmav_HighLevelSkill::StartWork(state, static_cast<uint16_t>(id), tool, secondValue, grade);
}

// --- Roasting ----------------------------------------------------------------------------------------

bool TDox_ItemNpcManager::IsRoastable(uint16_t item) {
  // Both ends of each range are included: 44067 can be roasted, 44068 cannot, and 44212 is
  // accepted on its own.
  return (item >= 44051 && item <= 44067) || (item >= 44252 && item <= 44269) || item == 44212 ||
         item == 44270 || item == 44354 || item == 44355;
}

void TDox_ItemNpcManager::SendRoastRequest(int32_t campfireId, uint16_t item, uint16_t attributeWord,
                                           uint8_t uses) {
  if (!IsRoastable(item)) {
    PostTicker(GB("此物品不能烤"));
    return;
  }
  // The payload is nine bytes, low byte first: campfire id (4), item (2), attribute word (2), uses
  // (1). Item 44051 (0xAC13) goes out as 13 AC. The order is part of the message format and must
  // be kept.
  SendPlacedCommand(20, Int32ToLeBytes(campfireId) + Int16ToLeBytes(item) + Int16ToLeBytes(attributeWord) +
                            std::string(1, static_cast<char>(uses)));
}

// --- The paint pass's hooks --------------------------------------------------------------------------

void InstallItemNpcPaintHooks() {
  if (placedHooksInstalled) return;
  placedHooksInstalled = true;
  TMapPaintHooks& hooks = MapPaintHooks;
  otherPlacedAdds = hooks.addRemains;
  // The previous handler runs first and the placed objects join the draw list after it. The
  // manager is looked up at every call, so a freed manager just adds nothing.
  hooks.addRemains = [](int32_t viewX, int32_t viewY) {
    if (otherPlacedAdds) otherPlacedAdds(viewX, viewY);
    if (Dox_ItemNpcManager != nullptr) Dox_ItemNpcManager->AddToDrawList(viewX, viewY);
  };
  otherPlacedObjects = hooks.drawListObject;
  hooks.drawListObject = [](TSceneObject& object, int32_t viewX, int32_t viewY) {
    // The kind test is what makes the cast valid: only TDox_ItemNpc may report PlacedObject as its
    // scene kind.
    if (object.SceneKind() == TSceneObjectKind::PlacedObject) {
      static_cast<TDox_ItemNpc&>(object).Draw(viewX, viewY);
    } else if (otherPlacedObjects) {
      otherPlacedObjects(object, viewX, viewY);
    }
  };
  otherPlacedOverlays = hooks.drawObjectOverlay;
  hooks.drawObjectOverlay = [](TSceneObject& object, int32_t pass, int32_t viewX, int32_t viewY) {
    if (object.SceneKind() == TSceneObjectKind::PlacedObject) {
      // A placed object is consumed here in every pass, but drawn only in pass 1; the other passes
      // are not handed to the previous handler.
      if (pass == kPlacedOverlayPass) static_cast<TDox_ItemNpc&>(object).DrawOverlay(viewX, viewY);
    } else if (otherPlacedOverlays) {
      otherPlacedOverlays(object, pass, viewX, viewY);
    }
  };
  otherPlacedLabels = hooks.drawHoverLabel;
  hooks.drawHoverLabel = [](TSceneObject& hovered) {
    if (hovered.SceneKind() == TSceneObjectKind::PlacedObject) {
      // This hook receives no view position, so it is read from the map controller, and without
      // one there is no label.
      if (qo_MapCtrl != nullptr)
        static_cast<TDox_ItemNpc&>(hovered).DrawHoverLabel(qo_MapCtrl->ViewX, qo_MapCtrl->ViewY);
    } else if (otherPlacedLabels) {
      otherPlacedLabels(hovered);
    }
  };
}

// Each hook is set back to what was saved at the install, whatever it holds now, so handlers
// chained on top later have to be taken out before this runs.
void RemoveItemNpcPaintHooks() {
  if (!placedHooksInstalled) return;
  placedHooksInstalled = false;
  MapPaintHooks.addRemains = std::move(otherPlacedAdds);
  MapPaintHooks.drawListObject = std::move(otherPlacedObjects);
  MapPaintHooks.drawObjectOverlay = std::move(otherPlacedOverlays);
  MapPaintHooks.drawHoverLabel = std::move(otherPlacedLabels);
  // A moved-from std::function has an unspecified state, so the holders are emptied explicitly and
  // a later install starts afresh.
  otherPlacedAdds = nullptr;
  otherPlacedObjects = nullptr;
  otherPlacedOverlays = nullptr;
  otherPlacedLabels = nullptr;
}
