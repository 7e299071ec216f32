// The post office: its handle (TVO_PostOfficeHandle) with the job window it owns, the job chosen and the
// carried job item handed in; the window and its list.
#include "features/commerce/post_office_form.h"

#include <memory>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/ranges.h"
#include "features/commerce/commerce_handles.h"
#include "link/msg_sender.h"
#include "services/commerce_services.h"
#include "services/ticker.h"
#include "ui/interface_pictures.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs the delivery-job dialogue around one handle and one window, each reachable through a global
// pointer. Creating the handle creates the window, and freeing the handle takes the window down,
// so the two live and end together. The job lines go out through CommerceServices; a click in the
// list comes back through PostJobLineChosen to ChooseJob, which sends the wage and then ends the
// handle. Handing in looks for a job item in the bag and sends what was found. Several of these
// calls destroy the handle they run on, so nothing may touch its members afterwards.
TVO_PostOfficeHandle* VO_PostOfficeHandle = nullptr;
TVO_PostOfficeWorkForm* VO_PostOfficeWorkForm = nullptr;

namespace {

// The constant exists for its initializer, which registers the factory before the program needs
// it. A window made by the factory is not stored in VO_PostOfficeWorkForm; the handle's
// constructor does that for its own window.
const bool kPostOfficeRegistered = RegisterWindowFactory(
    "TVO_PostOfficeWorkForm", []() -> Tqo_GrBasic* { return new TVO_PostOfficeWorkForm; });

// The owner of the handle. VO_PostOfficeHandle is a plain alias of it, so the two must be changed
// together, as MakePostOfficeHandle and FreePostOfficeHandle do.
std::unique_ptr<TVO_PostOfficeHandle> postOwner;

constexpr uint8_t kPostJobKind = 1;
constexpr int32_t kPostJobBag = 3;

void PostJobLineChosen(int32_t anchor) {
  if (VO_PostOfficeHandle != nullptr) VO_PostOfficeHandle->ChooseJob(anchor);
}

}  // namespace

bool IsPostJobItem(uint16_t item) {
  return Within(item, 47073, 47084) || Within(item, 47139, 47146) || item == 47162;
}

// --- The handle -----------------------------------------------------------------------------------

TVO_PostOfficeHandle::TVO_PostOfficeHandle() {
  VO_PostOfficeWorkForm = new TVO_PostOfficeWorkForm;
}

TVO_PostOfficeHandle::~TVO_PostOfficeHandle() {
  // The global is cleared before the window is taken down, so code that runs meanwhile no longer
  // finds a window that is about to go.
  TVO_PostOfficeWorkForm* form = VO_PostOfficeWorkForm;
  VO_PostOfficeWorkForm = nullptr;
  if (form == nullptr) return;
  // The handle may end inside the window's own click: the window manager frees it after the event.
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->RemoveWindow(form);
    form->SetVisible(false);
    qo_MenuHandler->QueueFree(form);
  } else {
    delete form;
  }
}

TVO_PostOfficeHandle& MakePostOfficeHandle() {
  // The old handle must go before the new one is built. Built first, the new one would put its
  // window into VO_PostOfficeWorkForm, and the old destructor would then take down that new
  // window.
  FreePostOfficeHandle();
  postOwner = std::make_unique<TVO_PostOfficeHandle>();
  VO_PostOfficeHandle = postOwner.get();
  return *postOwner;
}

TVO_PostOfficeHandle& PostOfficeHandleOrMake() {
  return VO_PostOfficeHandle != nullptr ? *VO_PostOfficeHandle : MakePostOfficeHandle();
}

void FreePostOfficeHandle() {
  // The alias is cleared first, so nothing reached from the destructor can use the dying handle
  // through it.
  VO_PostOfficeHandle = nullptr;
  postOwner.reset();
}

void TVO_PostOfficeHandle::ShowJobList() {
  // A player who already carries a job item gets a ticker message instead of the list.
  if (FindJobItem()) {
    PostTicker(GB("您的身上已经有打工物品"));
    return;
  }
  HideConversationWindow();
  if (CommerceServices != nullptr) CommerceServices->ShowPostOfficeJobs(JobListLines(Jobs));
}

bool TVO_PostOfficeHandle::FindJobItem() {
  return FindFirstBagItem({kPostJobBag}, IsPostJobItem, JobItem, JobSecondValue, JobGrade);
}

void TVO_PostOfficeHandle::DeliverJobItem() {
  if (!FindJobItem()) {
    PostTicker(GB("您的身上没有打工物品"));
    // This destroys the object the method runs on, hence the immediate return. When an item is
    // found, the handle stays after the message is sent.
    FreePostOfficeHandle();
    return;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendPostJob(JobItem, JobSecondValue, JobGrade);
}

void TVO_PostOfficeHandle::ChooseJob(int32_t line) {
  const int32_t wage = JobWageAt(Jobs, line);
  // A line whose wage reads 0 sends nothing and leaves the window open for another choice.
  if (wage == 0) return;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendPickConsignment(kPostJobKind, static_cast<uint32_t>(wage));
  // Must stay the last statement, because it ends this handle.
  FreePostOfficeHandle();
}

// --- The list -------------------------------------------------------------------------------------

void TVO_PostOfficeListBox::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t line = SelectableLineAt(x, y);
  if (line >= 0) {
    flags[static_cast<size_t>(line)] = true;
    anchor = line;
  }
  // Runs even when no line was hit. It can lead to ChooseJob, which ends the handle and queues the
  // window owning this list, so it comes last.
  FireSelect();
}

void TVO_PostOfficeListBox::RightMouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t line = SelectableLineAt(x, y);
  if (line >= 0) flags[static_cast<size_t>(line)] = false;
}

// --- The window -----------------------------------------------------------------------------------

TVO_PostOfficeWorkForm::TVO_PostOfficeWorkForm() {
  SetBounds(250, 100, 411, 368);
  backgroundPicture = FindInterfacePictureId("get003");
  list = new TVO_PostOfficeListBox(this, PostJobLineChosen);
  list->SetBounds(38, 44, 320, 280);
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(378, 17, 16, 20);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->ownerClosesItself = true;
  closeBox->SetVisible(true);
  // The click ends the handle, whose destructor then removes, hides and queues the window.
  closeBox->onClick = [](TObject*, int32_t) { FreePostOfficeHandle(); };
  visible = false;
}

TVO_PostOfficeWorkForm::~TVO_PostOfficeWorkForm() {
  // The comparison keeps a window that is not the current one from clearing the global.
  if (VO_PostOfficeWorkForm == this) VO_PostOfficeWorkForm = nullptr;
}

void TVO_PostOfficeWorkForm::ShowLines(const std::vector<std::string>& lines) {
  list->Clear();
  list->lineCount = 0;
  for (const std::string& line : lines) list->AddLine(line);
  // Without a window manager there is nothing to register with, so the window is just made
  // visible.
  if (qo_MenuHandler == nullptr) {
    SetVisible(true);
    return;
  }
  // A second list while the window is shown must not put it into the window list twice.
  if (!qo_MenuHandler->IsRegistered(this)) qo_MenuHandler->AddWindow(this);
  qo_MenuHandler->SetWindowVisible(this, true);
}

void TVO_PostOfficeWorkForm::Paint() {
  DrawInterfacePicture(backgroundPicture, left, top, true);
}
