// The ship layout editor's screen: its pictures from "pic\DoxBoat.mrg", entering and leaving the yard's
// scene, the drawing of the yard, the bench animation and the pointer's presses and releases.
#include <algorithm>

#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/timers.h"
#include "features/sea/build_ship.h"
#include "features/sea/build_stock.h"
#include "hud/control_form.h"
#include "link/msg_sender.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/resource_root.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "scene/scene_ctrl.h"
#include "services/scene_services.h"
#include "services/ticker.h"

// Both members start as empty std::functions, and calling an empty one throws
// std::bad_function_call, so OpenPartWindow tests each before it calls it.
TShipPartWindowHooks ShipPartWindowHooks;

namespace {

constexpr int32_t kPartFrame = 52;
constexpr int32_t kWorkerFrame = 50;
constexpr int32_t kWorkerFrames = 8;
constexpr uint32_t kStageMs = 10000;
constexpr uint32_t kWorkerFrameMs = 60;
constexpr const char* kYardArchive = "pic\\DoxBoat.mrg";

// The finished-part frame of a part picture (the third of three 52 × 52 frames).
constexpr TRect kFinishedFrame{2 * kPartFrame, 0, 3 * kPartFrame, kPartFrame};

// Draw hands over its pictures unchecked; one that failed to load, and so is null or has no
// pixels, is skipped here.
void PasteOnScene(int32_t x, int32_t y, const Tqo_Mem8bit* picture, bool useKey) {
  if (FrameCanvas == nullptr || picture == nullptr || picture->pixels == nullptr) return;
  FrameCanvas->PastePicture(x, y, *picture, useKey);
}

void PastePartOnScene(int32_t x, int32_t y, const Tqo_Mem8bit* picture, const TRect& part, bool useKey) {
  if (FrameCanvas == nullptr || picture == nullptr || picture->pixels == nullptr) return;
  FrameCanvas->PastePicturePart(x, y, *picture, part, useKey);
}

// Both scene pictures sized anew (and so cleared) on entering and leaving the yard.
void ClearScenePictures() {
  if (FrameCanvas != nullptr) FrameCanvas->SetSize(800, 600);
  if (LightMap != nullptr) LightMap->SetSize(800, 600);
}

void SetSceneMode(uint8_t mode) {
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->SceneMode = mode;
}

void SendPointerCommand(uint8_t subCode, const std::string& body) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendShipCmd(subCode, body);
}

// Keeps the low byte alone: part 300 goes out as 44 and -1 as 255. The count-and-character
// constructor also keeps a zero, so ByteOf(0) is a one-byte string and the fields after it stay in
// their places.
std::string ByteOf(int32_t value) {
  return std::string(1, static_cast<char>(static_cast<uint8_t>(value)));
}

}  // namespace

// --- Pictures ----------------------------------------------------------------------------------------------

bool TDox_BuildShip::LoadPicture(std::unique_ptr<Tqo_Mem8bit>& picture, const std::string& entry) {
  if (!archive) return false;
  const int32_t index = archive->IndexOfName(entry);
  if (index < 0) return false;
  // Decoding goes into a separate picture that replaces the caller's at the very end, so a failure
  // half way leaves the old one whole. The local name hides the member "loaded", the flag that
  // Draw and Animate test.
  auto loaded = std::make_unique<Tqo_Mem8bit>();
  try {
    archive->SeekEntry(index, 0);
    loaded->LoadFromArchive(*archive, index);
  } catch (const Exception&) {
    return false;
  }
  if (loaded->pixels == nullptr) return false;
  loaded->SetUseKey(true);
  loaded->SetKeyColor(0);
  picture = std::move(loaded);
  return true;
}

void TDox_BuildShip::LoadPictures() {
  // Set whether or not the archive opens: with a null archive each LoadPicture returns false, and
  // the yard still runs, with the pictures it lacks left out of the drawing.
  loaded = 1;
  archive.reset();
  if (DataFileExists(ResourceRoot + "\\" + kYardArchive)) {
    try {
      archive = std::make_unique<Tqo_MrgFile>(kYardArchive);
    } catch (const Exception&) {
      archive.reset();
    }
  }
  LoadPicture(background, "bsea001");
  // LoadPicture keeps the old picture when it fails, so the arrays get fresh empty ones first;
  // otherwise a picture from an earlier load could stand in for a missing entry.
  for (auto* row : {&workerPictures, &benchPictures}) {
    for (auto& picture : *row) picture = std::make_unique<Tqo_Mem8bit>();
  }
  for (auto& picture : hullPictures) picture = std::make_unique<Tqo_Mem8bit>();
  for (auto& picture : middlePictures) picture = std::make_unique<Tqo_Mem8bit>();
  for (auto& picture : lowerPictures) picture = std::make_unique<Tqo_Mem8bit>();
  for (auto& picture : cellPictures) picture = std::make_unique<Tqo_Mem8bit>();
  LoadPicture(slotFrame, "Empty");
  LoadPicture(emptyCell, "Empty03");
  LoadPicture(namePlate, "bname");
  LoadPicture(partBackdrop, "bcomp1");
  partPreview = std::make_unique<Tqo_Mem8bit>();
  ResetLayout();
  shownPosition.fill(1);
}

// An empty slot that the ship does not offer keeps whatever picture was there. That does not show,
// because Draw pastes a place's picture only when its slot holds a part.
void TDox_BuildShip::LoadRowPicture(std::unique_ptr<Tqo_Mem8bit>& picture, int32_t slot) {
  const PartRecord& record = slots[static_cast<size_t>(slot)];
  if (record.partId != 0) {
    LoadPicture(picture, record.picture);
  } else if (SlotOffered(slot)) {
    LoadPicture(picture, "Empty");
  }
}

void TDox_BuildShip::LoadLayoutPictures() {
  for (int32_t slot = 1; slot <= kFixedPlaces; ++slot)
    LoadRowPicture(hullPictures[static_cast<size_t>(slot)], slot);
  middleStart = kFirstMiddleSlot;
  // Middle place 1 is slot 13 at this row start and takes a fixed picture without a look at its
  // record, so the loop below begins at place 2, slot 14, and ends at place 5, slot 17.
  LoadPicture(middlePictures[1], "B070");
  for (int32_t i = 2; i <= kMiddlePlaces; ++i) {
    LoadRowPicture(middlePictures[static_cast<size_t>(i)], kFirstMiddleSlot + i - 1);
  }
  lowerStart = kFirstLowerSlot;
  for (int32_t i = 1; i <= kLowerPlaces; ++i) {
    LoadRowPicture(lowerPictures[static_cast<size_t>(i)], kFirstLowerSlot + i - 1);
  }
}

void TDox_BuildShip::LoadMiddleRow(int32_t firstSlot) {
  // The last start, 23, puts slots 23..27 in the five places, just short of the lower row's first
  // slot, 28. middleStart is not changed here: the caller has to keep it equal to firstSlot, or
  // the pictures and the slots Draw pairs them with drift apart.
  CheckRange(firstSlot, kFirstMiddleSlot, kLastMiddleStart);
  for (int32_t i = 1; i <= kMiddlePlaces; ++i) {
    const PartRecord& record = slots[static_cast<size_t>(firstSlot + i - 1)];
    LoadPicture(middlePictures[static_cast<size_t>(i)], record.partId != 0 ? record.picture : "Empty");
  }
}

void TDox_BuildShip::LoadLowerRow(int32_t firstSlot) {
  // The last start, 39, fills the four places with slots 39..42, the end of the slot array. As
  // with the middle row, lowerStart is left to the caller.
  CheckRange(firstSlot, kFirstLowerSlot, kLastLowerStart);
  for (int32_t i = 1; i <= kLowerPlaces; ++i) {
    const PartRecord& record = slots[static_cast<size_t>(firstSlot + i - 1)];
    LoadPicture(lowerPictures[static_cast<size_t>(i)], record.partId != 0 ? record.picture : "Empty");
  }
}

void TDox_BuildShip::LoadBenchPictures() {
  for (int32_t b = 1; b <= kBenches; ++b) {
    const PartRecord& bench = benches[static_cast<size_t>(b)];
    LoadPicture(benchPictures[static_cast<size_t>(b)], bench.partId != 0 ? bench.picture : "BEmpty");
  }
}

void TDox_BuildShip::LoadStockPictures() {
  for (int32_t g = 1; g <= kStockCells; ++g) {
    const auto& group = stock[static_cast<size_t>(g)];
    const auto found = std::find_if(group.begin() + 1, group.end() - 1,
                                    [](const PartRecord& part) { return part.partId != 0; });
    LoadPicture(cellPictures[static_cast<size_t>(g)], found != group.end() - 1 ? found->picture : "Empty03");
  }
  // The cells now hold the pictures of groups 1..7, so the row start has to return to 1 with them;
  // PickUp and MouseUp work out the group from firstShownGroup and would otherwise act on another
  // group than the one pictured.
  firstShownGroup = 1;
}

void TDox_BuildShip::LoadStockCells(int32_t firstGroup) {
  // Start 6 is the highest that fits: seven cells then show groups 6..12, and 12 is the last
  // group.
  CheckRange(firstGroup, 1, kLastShownGroupStart);
  for (int32_t i = 1; i <= kStockCells; ++i) {
    const int32_t group = firstGroup + i - 1;
    const int32_t position = shownPosition[static_cast<size_t>(group)];
    // The position is a plain byte that may lie outside 1..50, so it is checked before it indexes
    // the group; outside that range the cell counts as empty.
    const PartRecord* part = position >= 1 && position <= kGroupSize
                                 ? &stock[static_cast<size_t>(group)][static_cast<size_t>(position)]
                                 : nullptr;
    if (part != nullptr && part->partId != 0) {
      LoadPicture(cellPictures[static_cast<size_t>(i)], part->picture);
    } else if (i == selectedCell) {
      selectedCell = 0;
    }
  }
}

void TDox_BuildShip::ShowPartPreview(uint16_t partId) {
  // The precision pads with zeros to three digits: part 7 gives "m007".
  LoadPicture(partPreview, Format("m%.3d", static_cast<int>(partId)));
}

// Clearing the mark also lets the pointer work in the yard again, as MouseDown, PickUp and MouseUp
// do nothing while it is set.
void TDox_BuildShip::ClosePartPreview() {
  partWindowMark = 0;
  partPreview.reset();
}

void TDox_BuildShip::OpenPartWindow() {
  if (stockHasRoom == 0) {
    PostTicker(GB("仓库已满，无法建造"));
    return;
  }
  if (ShipPartWindowHooks.exists && ShipPartWindowHooks.exists()) return;
  if (!ShipPartWindowHooks.open) return;
  if (!partPreview) partPreview = std::make_unique<Tqo_Mem8bit>();
  // Set after all the early returns: a mark left without a window would block the yard's pointer
  // until ClosePartPreview ran.
  partWindowMark = 1;
  ShipPartWindowHooks.open();
}

// --- Entering and leaving the yard
// ------------------------------------------------------------------------------

void TDox_BuildShip::EnterYard() {
  // The row starts go back without any picture being loaded, so they match the rows as
  // LoadLayoutPictures and LoadStockPictures leave them.
  middleStart = kFirstMiddleSlot;
  lowerStart = kFirstLowerSlot;
  firstShownGroup = 1;
  SetSceneMode(smShipBuilding);
  ClearScenePictures();
  if (qo_ControlForm != nullptr) qo_ControlForm->SetVisible(false);
  TDox_BuildStock& window = OpenBuildStock();
  window.FocusTalkLine();
  // shipClass has to be set before the yard is entered, since this choice is made once, here.
  if (shipClass == 1) window.HideLowerRowButtons();
}

void TDox_BuildShip::LeaveScene() {
  CloseBuildStock();
  SetSceneMode(smSceneMap);
  if (qo_ControlForm != nullptr) qo_ControlForm->SetVisible(true);
}

void TDox_BuildShip::WorkerLeavesYard() {
  ResetLayout();
  LeaveScene();
}

// Static because it ends the object it works on. LeaveScene is a member and has to run before the
// editor is destroyed; ClearScenePictures uses no member and may follow. A caller that is itself a
// method of the editor must not touch a member afterwards.
void TDox_BuildShip::FreeAll() {
  if (Dox_BuildShip == nullptr) return;
  Dox_BuildShip->LeaveScene();
  DestroyBuildShip();
  ClearScenePictures();
}

// --- Drawing and animation
// --------------------------------------------------------------------------------------------

void TDox_BuildShip::Draw() {
  // Paints from back to front, so the order of the blocks matters: background, benches, layout,
  // stock, and last the part window's backdrop and preview, which must cover the rest.
  if (loaded == 0) return;
  PasteOnScene(0, 0, background.get(), false);
  PasteOnScene(32, 12, namePlate.get(), true);
  for (int32_t b = 1; b <= kBenches; ++b) {
    const BenchAnimation& step = animation[static_cast<size_t>(b)];
    // Stage 0 means Animate has not yet reached the bench; its frame would start at -52, left of
    // the picture.
    if (benches[static_cast<size_t>(b)].partId == 0 || step.stage < 1 || step.stage > 3) continue;
    const TRect& place = benchRects[static_cast<size_t>(b - 1)];
    // The making frames lie side by side: stage 2 cuts x 52..104. The worker's frames below are
    // stacked: frame 3 cuts y 150..200.
    const TRect making{kPartFrame * (step.stage - 1), 0, kPartFrame * step.stage, kPartFrame};
    PastePartOnScene(place.Left + 5, place.Top + 5, benchPictures[static_cast<size_t>(b)].get(), making,
                     false);
    const TRect worker{0, kWorkerFrame * step.workerFrame, kWorkerFrame,
                       kWorkerFrame * (step.workerFrame + 1)};
    PastePartOnScene(place.Left + 13, place.Top + 17, workerPictures[static_cast<size_t>(b)].get(), worker,
                     true);
  }
  for (int32_t place = 1; place <= kFixedPlaces; ++place) {
    const TRect& at = placeRects[static_cast<size_t>(place - 1)];
    if (SlotOffered(place)) PasteOnScene(at.Left, at.Top, slotFrame.get(), false);
    const uint16_t partId = slots[static_cast<size_t>(place)].partId;
    const Tqo_Mem8bit* picture = hullPictures[static_cast<size_t>(place)].get();
    // A part numbered above 99 is pasted as a whole picture; parts 1..99 use a strip of three
    // frames, of which the finished one is x 104..156.
    if (partId > 99) {
      PasteOnScene(at.Left + 5, at.Top + 5, picture, false);
    } else if (partId >= 1) {
      PastePartOnScene(at.Left + 5, at.Top + 5, picture, kFinishedFrame, false);
    }
  }
  for (int32_t place = kFixedPlaces + 1; place <= kLayoutPlaces; ++place) {
    const TRect& at = placeRects[static_cast<size_t>(place - 1)];
    const int32_t slot = PlaceSlot(place);
    if (SlotOffered(slot)) PasteOnScene(at.Left, at.Top, slotFrame.get(), false);
    if (slots[static_cast<size_t>(slot)].partId == 0) continue;
    // Places 13..17 map to middle pictures 1..5 and places 18..21 to lower pictures 1..4: place 18
    // takes lower picture 1.
    const Tqo_Mem8bit* picture = place <= 17 ? middlePictures[static_cast<size_t>(place - 12)].get()
                                             : lowerPictures[static_cast<size_t>(place - 17)].get();
    PastePartOnScene(at.Left + 5, at.Top + 5, picture, kFinishedFrame, false);
  }
  for (int32_t cell = 1; cell <= kStockCells; ++cell) {
    const PartRecord* part = CellPart(cell);
    if (part == nullptr) continue;
    const TRect& at = cellRects[static_cast<size_t>(cell - 1)];
    const Tqo_Mem8bit* picture = cellPictures[static_cast<size_t>(cell)].get();
    if (part->partId > 99) {
      PasteOnScene(at.Left + 5, at.Top + 5, picture, false);
    } else {
      PastePartOnScene(at.Left + 5, at.Top + 5, picture, kFinishedFrame, false);
    }
  }
  if (partWindowMark != 0) {
    PasteOnScene(200, 25, partBackdrop.get(), true);
    PasteOnScene(385, 90, partPreview.get(), false);
  }
}

void TDox_BuildShip::Animate() {
  if (loaded == 0) return;
  const uint32_t now = FrameTick;
  for (int32_t b = 1; b <= kBenches; ++b) {
    const PartRecord& bench = benches[static_cast<size_t>(b)];
    if (bench.partId == 0) continue;
    BenchAnimation& step = animation[static_cast<size_t>(b)];
    // A stageTime of 0 means not begun, so the first call moves stage 0 to 1 at once; later steps
    // take more than ten seconds each. The unsigned difference stays right when the tick counter
    // wraps: from 4294967290 to 10 it gives 16.
    if (step.stageTime == 0 || now - step.stageTime > kStageMs) {
      ++step.stage;
      if (!KeepsFirstWorkerPicture(bench.partId)) {
        // Tested before the cap below on purpose: a bench already at stage 3 reads 4 here, so
        // "P002" is loaded once and not again every ten seconds.
        if (step.stage == 2) LoadPicture(workerPictures[static_cast<size_t>(b)], "P001");
        if (step.stage == 3) LoadPicture(workerPictures[static_cast<size_t>(b)], "P002");
      }
      step.stage = std::min<uint8_t>(step.stage, 3);
      step.stageTime = now;
    }
    if (now - step.frameTime > kWorkerFrameMs) {
      step.workerFrame = static_cast<uint8_t>((step.workerFrame + 1) % kWorkerFrames);
      step.frameTime = now;
    }
  }
}

// --- Pointer
// ---------------------------------------------------------------------------------------------------------------

int32_t TDox_BuildShip::HitTest(std::span<const TRect> rectangles, int32_t lastIndex, int32_t x, int32_t y) {
  // lastIndex counts from 0 and is included, so 3 covers four rectangles. Raising it to at least
  // -1 before the conversion makes a negative value mean none instead of a huge unsigned count.
  const auto count = std::min<size_t>(rectangles.size(), static_cast<size_t>(std::max(lastIndex, -1) + 1));
  for (size_t i = 0; i < count; ++i) {
    if (rectangles[i].Contains(x, y)) return static_cast<int32_t>(i) + 1;
  }
  return -1;
}

int32_t TDox_BuildShip::BenchAt(int32_t x, int32_t y) const {
  return HitTest(benchRects, kBenches - 1, x, y);
}

int32_t TDox_BuildShip::CellAt(int32_t x, int32_t y) const {
  return HitTest(cellRects, kStockCells - 1, x, y);
}

int32_t TDox_BuildShip::PlaceAt(int32_t x, int32_t y) const {
  return HitTest(placeRects, kLayoutPlaces - 1, x, y);
}

bool TDox_BuildShip::InDiscardBox(int32_t x, int32_t y) const {
  return discardBox.Contains(x, y);
}

void TDox_BuildShip::Refuse() const {
  PostTicker(GB("你不是船长，无法使用"));
}

void TDox_BuildShip::MouseDown(int32_t x, int32_t y) {
  if (partWindowMark != 0) return;
  const int32_t bench = BenchAt(x, y);
  // The first test also guards the index, as a miss gives -1. A press on a busy bench falls
  // through to PickUp.
  if (bench >= 1 && benches[static_cast<size_t>(bench)].partId == 0) {
    if (!IsCaptain()) {
      Refuse();
    } else {
      OpenPartWindow();
    }
    return;
  }
  PickUp(x, y);
}

void TDox_BuildShip::PickUp(int32_t x, int32_t y) {
  pointerX = x;
  pointerY = y;
  if (partWindowMark != 0) return;
  const int32_t cell = CellAt(x, y);
  if (cell >= 1 && CellPart(cell) != nullptr) {
    if (!IsCaptain()) {
      Refuse();
      return;
    }
    // dragState holds the drag's source: 0 for none, 1..7 for a stock cell, and 100 plus the place
    // for a layout place, so 105 is place 5.
    dragState = cell;
    // Compared before selectedCell changes, so the stock window is updated only for a newly chosen
    // cell. With the row starting at group 4, cell 3 stands for group 6.
    if (cell != selectedCell && Dox_BuildStock != nullptr) {
      Dox_BuildStock->ShowBrowseButtons();
      Dox_BuildStock->shownNumber = shownPosition[static_cast<size_t>(firstShownGroup + cell - 1)];
    }
    selectedCell = static_cast<uint8_t>(cell);
    return;
  }
  const int32_t place = PlaceAt(x, y);
  // Places 7 and 8 have no slot on any ship; the first middle place is never picked up.
  if (place < 1 || place == 7 || place == 8 || place == 13) return;
  if (!IsCaptain()) {
    Refuse();
    return;
  }
  if (slots[static_cast<size_t>(PlaceSlot(place))].partId != 0) dragState = kPlaceDragBase + place;
}

void TDox_BuildShip::MouseUp(int32_t x, int32_t y) {
  if (partWindowMark != 0 || dragState == 0 || !IsCaptain()) return;
  const bool placeDragged = dragState > kPlaceDragBase;
  // A layout part dropped on any stock cell is a request to take it out; which cell was hit does
  // not matter. The part is recorded by HoldPart before the request is sent.
  if (placeDragged && CellAt(x, y) >= 1) {
    const int32_t slot = PlaceSlot(dragState - kPlaceDragBase);
    HoldPart(1, slot, 0);
    SendPointerCommand(20, ByteOf(shipSlot) + ByteOf(slot));
    dragState = 0;
    return;
  }
  const int32_t place = PlaceAt(x, y);
  if (!placeDragged && place >= 1 && place != 7 && place != 8) {
    // Place 13 shows the captain's room while the row stands at its first start, and that slot
    // takes no part. Once the row has scrolled to 14, the same place shows slot 14 and accepts a
    // drop.
    if (place == 13 && middleStart == kFirstMiddleSlot) {
      dragState = 0;
      return;
    }
    const int32_t slot = PlaceSlot(place);
    if (SlotOffered(slot)) {
      RequestInstall(firstShownGroup + dragState - 1, slot);
    } else {
      dragState = 0;
    }
    return;
  }
  if (InDiscardBox(x, y)) {
    // Slot numbers start at 1, so a 0 in the slot byte marks a part discarded from stock. Nothing
    // is removed here; the request just names the part and its durability.
    if (placeDragged) {
      const int32_t slot = PlaceSlot(dragState - kPlaceDragBase);
      const PartRecord& part = slots[static_cast<size_t>(slot)];
      SendPointerCommand(5, ByteOf(shipSlot) + ByteOf(slot) + ByteOf(part.partId) + ByteOf(part.durability));
    } else if (const PartRecord* part = CellPart(dragState)) {
      SendPointerCommand(5, ByteOf(shipSlot) + ByteOf(0) + ByteOf(part->partId) + ByteOf(part->durability));
    }
  }
  // Any other release ends the drag without a request, including a layout part let go over another
  // layout place.
  dragState = 0;
}

void TDox_BuildShip::MouseMove(int32_t x, int32_t y) {
  // Nothing in the scene reacts to a movement; the stock window draws the drag marker at this point.
  pointerX = x;
  pointerY = y;
}
