// The resource-area permit window and the authorisation of a picked person.
#include "features/growth/lifeskills/permit_worker_form.h"

#include <array>

#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/language.h"
#include "features/kit/high_level_skill.h"
#include "hud/dialog_buttons.h"
#include "link/msg_sender.h"
#include "services/ticker.h"
#include "services/world_object_services.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows the names of a permit list and lets the player authorise one more person by pointing.
// ShowPermitWorkerForm fills and shows the single window held here; its button arms a click action
// on the cursor and closes the window. The later click runs without the window: it takes the
// person under the pointer, checks the area's four permit slots locally and then sends the request
// to the server.
Tmav_PermitWorkerForm* mav_PermitWorkerForm = nullptr;

namespace {

constexpr uint16_t kPermitTitleColour = 31;
constexpr uint16_t kPermitNameColour = 2113;
constexpr int32_t kPermitLineHeight = 16;
constexpr int32_t kPermitNamePitch = 33;

// The constant exists for its initialiser, which registers the factory under the class name during
// static initialisation.
const bool kPermitRegistered = RegisterWindowFactory(
    "Tmav_PermitWorkerForm", []() -> Tqo_GrBasic* { return new Tmav_PermitWorkerForm; });

}  // namespace

Tmav_PermitWorkerForm::Tmav_PermitWorkerForm() {
  SetBounds(300, 200, 238, 200);
  SetBorder(8);
  pictureId = FindInterfacePictureId("add003");
  authoriseButton = new Tqo_Button(this);
  authoriseButton->SetBounds(88, 158, 48, 20);
  authoriseButton->pictureId = FindInterfacePictureId(IsSimplifiedChinese(false) ? "home03s" : "home03");
  authoriseButton->onClick = [this](TObject*, int32_t) { ArmAuthorise(); };
  closeBox = new Tqo_CloseButton(this);
  closeBox->ownerClosesItself = true;
  closeBox->SetBounds(205, 0, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->onClick = [this](TObject*, int32_t) { CloseForm(); };
  visible = false;
}

Tmav_PermitWorkerForm::~Tmav_PermitWorkerForm() {
  // The factory can make further instances, so the global is emptied only by the one it points to.
  if (mav_PermitWorkerForm == this) mav_PermitWorkerForm = nullptr;
}

void Tmav_PermitWorkerForm::ShowForm() {
  ShowOpenedWindow(this);
}

void Tmav_PermitWorkerForm::CloseForm() {
  // Members are touched before the close, not after it, because the call below disposes of the
  // window.
  names.clear();
  CloseOpenedWindow(this, mav_PermitWorkerForm);
}

void Tmav_PermitWorkerForm::ArmAuthorise() {
  const Tqo_Man* own = OwnPersonOrNull();
  if (own != nullptr && own->Team != nullptr) {
    PostTicker(GB("组队中 无法授权"));
  } else if (qo_Cursor != nullptr) {
    qo_Cursor->SetKind(kPickCursor);
    // The action captures nothing, since the window is already closed when the click arrives.
    qo_Cursor->ArmClickAction([](TMouseButton, TShiftState) { Tmav_HighLevelSkill::AuthoriseWorker(); });
  }
  CloseForm();
}

void Tmav_PermitWorkerForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
}

void Tmav_PermitWorkerForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  DrawSmallWidgetText(left + 63, top + 22, 1, kPermitTitleColour, 0, 140, kPermitLineHeight,
                      GB("资源区授权人员"));
  for (size_t i = 0; i < names.size(); ++i) {
    // Rows are 33 pixels apart, so the third name is drawn at top + 116. The width allows 9 pixels
    // per byte, 18 for a two-byte GB character.
    DrawSmallWidgetText(left + 30, top + 50 + kPermitNamePitch * static_cast<int32_t>(i), 1,
                        kPermitNameColour, 0, 9 * static_cast<int32_t>(names[i].size()), kPermitLineHeight,
                        names[i]);
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void ShowPermitWorkerForm(const std::vector<std::string>& names) {
  if (mav_PermitWorkerForm == nullptr) {
    // Checked before the allocation, so no window is made that nobody would own.
    if (qo_MenuHandler == nullptr) return;
    mav_PermitWorkerForm = new Tmav_PermitWorkerForm;
    qo_MenuHandler->AddWindow(mav_PermitWorkerForm);
  }
  for (const std::string& name : names) mav_PermitWorkerForm->names.push_back(name);
  mav_PermitWorkerForm->ShowForm();
}

// --- The armed pick of the authorise button.

void Tmav_HighLevelSkill::AuthoriseWorker() {
  // The hovered object is read at the moment of the click. With nothing under the pointer, or
  // something other than a person, the cast gives null and the click has no effect.
  TObject* hover = qo_MenuHandler != nullptr ? qo_MenuHandler->Hover() : nullptr;
  AuthoriseWorkerOn(dynamic_cast<const Tqo_Man*>(hover));
}

void Tmav_HighLevelSkill::AuthoriseWorkerOn(const Tqo_Man* person) {
  if (person == nullptr || person->IsOwnPerson()) return;
  std::array<int32_t, 4> slots{};
  if (WorldObjectServices == nullptr || !WorldObjectServices->WorkAreaPermits(PermitAreaId, slots)) return;
  int32_t used = 0;
  for (const int32_t slot : slots) {
    // Zero marks a free slot. Slots {51, 0, 72, 0} count as two used, so a new person passes;
    // someone already listed gets the notice and returns here, even when all four slots are taken.
    if (slot == 0) continue;
    if (slot == person->Id()) {
      PostTicker(GB("此人已被授权在此资源区工作"));
      return;
    }
    ++used;
  }
  if (used >= static_cast<int32_t>(slots.size())) {
    PostTicker(GB("授权人数已满"));
    return;
  }
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendSkillAuthorise(static_cast<uint32_t>(person->Id()), PermitAreaId);
}
