// The scrolled rows, the persons in sight and the requests that the cross-server windows share.
#include "battle/events/cross_server_rows.h"

#include <algorithm>
#include <cstring>

#include "actors/actor_hooks.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/client_message_queue.h"
#include "common/text_utils.h"
#include "link/message_packer.h"
#include "ui/cursor.h"
#include "ui/form.h"
#include "ui/interface_pictures.h"
#include "ui/window_manager.h"

namespace {

// Gives the cross-server windows their common scrolling arithmetic, requests, drawing and closing.
// The row functions convert between a first shown row and a thumb offset and touch no widget, so
// the window must move its thumb itself. The other helpers wrap global objects, and those that use
// the role, the person manager, the cursor or the window manager test them for null first.
constexpr uint8_t kCrossServerRequest = 49;
constexpr int32_t kCrossServerThumbSpan = 222;
constexpr size_t kPlateServerName = 6;

}  // namespace

int32_t TCrossServerRows::RowsShown() const {
  return std::clamp(rowCount - firstShown, 0, pageRows);
}

int32_t TCrossServerRows::ThumbStep() const {
  // The test also avoids dividing by zero; an overflow of 10 gives 22.
  return Overflow() > 0 ? kCrossServerThumbSpan / Overflow() : kCrossServerThumbSpan;
}

void TCrossServerRows::Up() {
  if (firstShown > 0) --firstShown;
}

void TCrossServerRows::Down() {
  if (firstShown < Overflow()) ++firstShown;
}

void TCrossServerRows::FollowThumb(int32_t offset) {
  if (travel <= 0) return;
  // Multiplied in 64 bits before dividing, so the product cannot overflow. With an overflow of 6
  // and travel 303, offset 100 gives row 1, and only the full 303 reaches row 6.
  const int64_t row = int64_t{Overflow()} * std::clamp(offset, 0, travel) / travel;
  firstShown = static_cast<int32_t>(row);
}

int32_t TCrossServerRows::ThumbOffset() const {
  if (Overflow() == 0) return 0;
  // Truncated too, so it is no exact inverse of FollowThumb: row 1 of 6 gives offset 50, which
  // reads back as row 0.
  return static_cast<int32_t>(int64_t{travel} * std::min(firstShown, Overflow()) / Overflow());
}

void TCrossServerRows::Reset(int32_t count) {
  // Set before the clamp, because Overflow depends on it.
  rowCount = std::max(count, 0);
  firstShown = std::clamp(firstShown, 0, Overflow());
}

int32_t CrossServerOwnId() {
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}

Tqo_Man* CrossServerPerson(int32_t id) {
  return qo_ManManager != nullptr && id != 0 ? qo_ManManager->FindMan(id) : nullptr;
}

std::string CrossServerShortName(std::string_view name) {
  // An installed hook decides alone; the 6-byte cut is only the fallback.
  if (ActorHooks.truncateRoleName) return ActorHooks.truncateRoleName(name);
  return CutToWholeCharacters(name, kPlateServerName);
}

void QueueCrossServerRequest(uint8_t subCode, std::string_view fields) {
  QueueClientMessage(TMessagePacker({kCrossServerRequest, subCode}).Text(fields).Bytes());
}

std::string CrossServerIdBytes(int32_t id) {
  std::string bytes(sizeof id, '\0');
  // Copies the id in the machine's own byte order.
  std::memcpy(bytes.data(), &id, sizeof id);
  return bytes;
}

void DrawCrossServerPicture(const Tqo_Form& window, std::string_view name, int32_t x, int32_t y) {
  DrawInterfacePicture(FindInterfacePictureId(name), window.left + x, window.top + y, true);
}

void PlaceCrossServerChild(const Tqo_Form& window, Tqo_GrBasic& child, int32_t x, int32_t y, int32_t width,
                           int32_t height) {
  const TPoint origin = window.GetClientOrigin();
  // With a client origin 8 pixels right of the window's left edge, x 38 becomes 30.
  child.SetBounds(x - (origin.X - window.left), y - (origin.Y - window.top), width, height);
}

void ShowCrossServerWindow(Tqo_GrBasic& window) {
  window.SetVisible(true);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(&window);
}

void RetireCrossServerWindow(Tqo_GrBasic& window) {
  if (qo_Cursor != nullptr) qo_Cursor->CancelCarry();
  if (qo_MenuHandler == nullptr) {
    window.SetVisible(false);
    return;
  }
  qo_MenuHandler->SetModal(false, &window);
  qo_MenuHandler->RemoveWindow(&window);
  // Queued instead of deleted at once, because closing can start in the click handler of one of
  // the window's own buttons, which is still running. Modality and registration end first.
  qo_MenuHandler->QueueFree(&window);
}

bool WithinCrossServerBox(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return x >= left && x <= right && y >= top && y <= bottom;
}
