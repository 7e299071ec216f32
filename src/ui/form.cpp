// The top-level window: client geometry, frame-picture sets, drawing of the children and the
// window's stream record.
#include "ui/form.h"

#include <vector>

#include "common/errors.h"
#include "platform/streams.h"
#include "ui/interface_pictures.h"
#include "ui/stream_records.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

// Draws and hit-tests a window ahead of its children, and streams it together with those children
// that have a registered kind. Painting and pure hit testing share ClaimWindowArea and walk the
// children in the same order, so the claims come in the same sequence. Streaming runs on a table
// filled by RegisterStreamChildKind: loading finds an entry by number to create a child, saving
// finds one by testing the child's class. A kind must be registered before a record that holds it
// is loaded.
struct StreamChildKind {
  int32_t kind;
  StreamChildCreate create;
  StreamChildTest test;
};

// The local static is built on the first call, so a registration made while another source file's
// globals are initialised finds the list ready, whatever the order.
std::vector<StreamChildKind>& StreamChildKinds() {
  static std::vector<StreamChildKind> kinds;
  return kinds;
}

// The result points into the vector and may dangle after the next registration.
const StreamChildKind* FindKind(int32_t kind) {
  for (const StreamChildKind& entry : StreamChildKinds()) {
    if (entry.kind == kind) return &entry;
  }
  return nullptr;
}

// The first match in registration order wins, so a test that also accepts subclasses hides a
// narrower test registered later.
const StreamChildKind* KindOf(const Tqo_GrBasic* element) {
  for (const StreamChildKind& entry : StreamChildKinds()) {
    if (entry.test(element)) return &entry;
  }
  return nullptr;
}

// The smallest element record: nine 4-byte fields, three colours, the caption length, the hint flag.
constexpr int64_t kMinElementRecord = 9 * 4 + 3 * 2 + 4 + 1;

using FrameNames = std::array<const char*, 9>;
constexpr FrameNames kFrameStyle1 = {"brd001", "brd003", "brd005", "brd007", "brd002",
                                     "brd004", "brd006", "brd008", nullptr};
constexpr FrameNames kFrameStyle2 = {"brd201", "brd202", "brd203", "brd204", "brd205",
                                     "brd206", "brd207", "brd208", "brd211"};
// The place in the array decides the slot, not the number in the name: slot 2 gets brd304 and slot
// 3 gets brd303.
constexpr FrameNames kFrameStyle3 = {"brd301", "brd302", "brd304", "brd303", "brd305",
                                     "brd308", "brd307", "brd306", "brd309"};

void LoadFrameSet(std::array<int32_t, 9>& slots, const FrameNames& names) {
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] != nullptr) slots[i] = FindInterfacePictureId(names[i]);
  }
}

// The plain window, a frame with nothing in it.
const bool kPlainWindowRegistered =
    RegisterWindowFactory("Tqo_Form", []() -> Tqo_GrBasic* { return new Tqo_Form; });

}  // namespace

void RegisterStreamChildKind(int32_t kind, StreamChildCreate create, StreamChildTest test) {
  auto& kinds = StreamChildKinds();
  // Registering a number again replaces its entry; passing a null function just removes it.
  std::erase_if(kinds, [kind](const StreamChildKind& entry) { return entry.kind == kind; });
  if (create != nullptr && test != nullptr) kinds.push_back({kind, create, test});
}

Tqo_Form::Tqo_Form() : Tqo_GrBasic(nullptr) {
  UseFrameStyle1();
}

void Tqo_Form::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  if (ClaimWindowArea(manager)) PaintChildren(manager);
}

void Tqo_Form::HitTest(Tqo_MenuHandler& manager) {
  if (visible && ClaimWindowArea(manager)) HitTestChildren(manager);
}

// The origin is (0, 0) because a window's left and top are already screen coordinates. The result
// is true even when the mouse is elsewhere, since the children must still be drawn.
bool Tqo_Form::ClaimWindowArea(Tqo_MenuHandler& manager) {
  if (RectangleHit(TPoint{}, manager.MouseX(), manager.MouseY())) manager.ClaimHover(this);
  return true;
}

void Tqo_Form::PaintChildren(Tqo_MenuHandler& manager) {
  for (int32_t i = children.Count() - 1; i >= 0; --i) {
    if (Tqo_GrBasic* child = children.Get(i)) child->PaintAndHitTest(manager);
  }
}

void Tqo_Form::HitTestChildren(Tqo_MenuHandler& manager) {
  for (int32_t i = children.Count() - 1; i >= 0; --i) {
    if (Tqo_GrBasic* child = children.Get(i)) child->HitTest(manager);
  }
}

// When the call comes from the child's base constructor, its bounds are still all zero; the real
// rectangle is not known yet.
void Tqo_Form::AddChild(Tqo_GrBasic* child) {
  Tqo_GrBasic::AddChild(child);
  childrenBounds = UnionRect(childrenBounds, child->GetBoundsRect());
}

TPoint Tqo_Form::GetClientOrigin() const {
  return TPoint{CheckedAdd(left, borderWidth), CheckedAdd(CheckedAdd(top, borderWidth), titleHeight)};
}

// With left 100, top 50, width 200, height 150, border 4 and title height 20, the result is (104,
// 74, 296, 196). The title is taken off at the top only.
TRect Tqo_Form::GetClientRect() const {
  const TPoint origin = GetClientOrigin();
  return TRect{origin.X, origin.Y, CheckedSub(CheckedAdd(left, width), borderWidth),
               CheckedSub(CheckedAdd(top, height), borderWidth)};
}

Tqo_Form* Tqo_Form::SetBorder(int32_t newWidth) {
  borderWidth = newWidth < 0 ? 0 : newWidth;
  return this;
}

void Tqo_Form::UseFrameStyle1() {
  LoadFrameSet(framePictures, kFrameStyle1);
}
void Tqo_Form::UseFrameStyle2() {
  LoadFrameSet(framePictures, kFrameStyle2);
}
void Tqo_Form::UseFrameStyle3() {
  LoadFrameSet(framePictures, kFrameStyle3);
}

// Children are appended to those the window already has. If reading fails midway, the children
// created so far stay in the window and are destroyed with it.
void Tqo_Form::LoadFromStream(TStream& stream) {
  Tqo_GrBasic::LoadFromStream(stream);
  // A child takes at least 4 + 47 = 51 bytes, so 102 remaining bytes allow a count of 2 at most.
  // An impossible count is refused before any child is created.
  const int32_t count = stream.ReadValue<int32_t>();
  // Each child needs at least its kind and a bare element record.
  if (count < 0 || count > stream.Remaining() / (4 + kMinElementRecord)) throw EReadError();
  for (int32_t i = 0; i < count; ++i) {
    const StreamChildKind* kind = FindKind(stream.ReadValue<int32_t>());
    // A record carries no length, so an unknown child cannot be skipped and the rest of the stream
    // cannot be read.
    if (kind == nullptr) throw EReadError("Unknown child kind in a window record");
    Tqo_GrBasic* child = kind->create(this);
    child->LoadFromStream(stream);
    // The child joined the window before its record was read, so its rectangle is merged again
    // with the loaded values.
    childrenBounds = UnionRect(childrenBounds, child->GetBoundsRect());
  }
}

void Tqo_Form::SaveToStream(TStream& stream) {
  Tqo_GrBasic::SaveToStream(stream);
  // Only labels and editors have a stream form; other children are left out of the record.
  std::vector<std::pair<int32_t, Tqo_GrBasic*>> streamed;
  // Collected first because the count is written ahead of the children. The list order is kept, so
  // a loaded window draws them in the same order.
  for (int32_t i = 0; i < children.Count(); ++i) {
    Tqo_GrBasic* child = children.Get(i);
    if (const StreamChildKind* kind = KindOf(child)) streamed.emplace_back(kind->kind, child);
  }
  WriteRecordValue(stream, static_cast<int32_t>(streamed.size()));
  for (auto& [kind, child] : streamed) {
    WriteRecordValue(stream, kind);
    child->SaveToStream(stream);
  }
}
