// The batch card recharge window's own window: its layout and the binding of its controls.
#include "tools/plug_in_batchrecharge_view.h"

#include <algorithm>

#include "platform/code_pages.h"
#include "platform/message_box.h"
#include "tools/plug_in_batchrecharge.h"

namespace {

// Each line, the last included, gets its own line end: "a" and "b" give "a\r\nb\r\n", an empty
// list gives an empty string. Pull compares this joined form with the memo's text.
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace

// Keeps a reference to the model, which must exist as long as the view is stepped. Sizes below 1
// are raised to 1.
TBatchRechargeView::TBatchRechargeView(TForm4& form)
    : form_(form),
      window_(OpenSideWindow(form.left, form.top, std::max(form.width, 1), std::max(form.height, 1),
                             CodePageToUtf8(DisplayCodePage(), form.caption))),
      picture_(ddraw_) {
  picture_.SetSize(std::max(form.width, 1), std::max(form.height, 1));
  const int32_t inner = std::max(form.width - 20, 1);
  label2_ = host_.Add<Tqo_PlainLabel>(10, 8, inner, 16);
  memo1_ = host_.Add<Tqo_LongMemo>(10, 28, inner, 140);
  memo1_->maskAfterFirstField = true;
  // Each edit goes straight into the model, so a click on the start button loads what the control
  // holds.
  memo1_->onChange = [this](TObject*) { form_.Memo1.lines = memo1_->Lines(); };
  button1_ = host_.Add<Tqo_PlainButton>(10, 176, 100, 24);
  button1_->onClick = [this](TObject*) { form_.Button1Click(); };
  button2_ = host_.Add<Tqo_PlainButton>(120, 176, 100, 24);
  button2_->onClick = [this](TObject*) { form_.Button2Click(); };
  label1_ = host_.Add<Tqo_PlainLabel>(10, 210, inner, 16);
  memo2_ = host_.Add<Tqo_LongMemo>(10, 230, inner, std::max(form.height - 240, 20));
  memo2_->readOnly = true;
  Pull();
}

// Touches the control alone, not form_: the model may be gone already when StepBatchRechargeWindow
// drops the view.
TBatchRechargeView::~TBatchRechargeView() {
  memo1_->Wipe();
}

// Edits are copied to the model at once, so an empty model beside a filled control means that the
// model was wiped.
void TBatchRechargeView::WipeCardLinesAsTheModel() {
  if (form_.Memo1.lines.empty() && !memo1_->text.empty()) memo1_->Wipe();
}

// Runs from model to control. The pasted lines are the exception: they are never copied back, only
// wiped.
void TBatchRechargeView::Pull() {
  label2_->caption = form_.Label2.caption;
  label1_->caption = form_.Label1.caption;
  button1_->caption = form_.Button1.caption;
  button1_->enabled = form_.Button1.enabled;
  button2_->caption = form_.Button2.caption;
  button2_->enabled = form_.Button2.enabled;
  WipeCardLinesAsTheModel();
  memo1_->readOnly = form_.Memo1.readOnly;
  const std::string results = JoinLines(form_.Memo2.lines);
  if (results != memo2_->text) memo2_->SetText(results);
}

void TBatchRechargeView::Handle(const TSideEvent& event) {
  // The controls get the event first; a close they don't handle becomes FormClose, which
  // interrupts a run.
  if (!host_.Handle(event) && event.kind == TSideEvent::Close) form_.FormClose();
  // Pulling after each event shows its effect, such as a disabled start button, before the next
  // queued event is handled.
  Pull();
}

void TBatchRechargeView::Step() {
  TPlainWidgetHost::Follow(*window_, form_.visible, form_.left, form_.top, form_.topmost);
  // A hidden window takes no input and shows nothing: its controls follow the model when it shows, but
  // pasted cards the model wiped go from the control at once.
  if (!window_->Visible()) {
    WipeCardLinesAsTheModel();
    return;
  }
  Pull();
  TSideEvent event;
  while (window_->TakeEvent(event)) Handle(event);
  host_.Present(*window_, picture_);
}

namespace {
std::unique_ptr<TBatchRechargeView> batchWindow;
const TForm4* batchWindowForm = nullptr;
}  // namespace

void StepBatchRechargeWindow() {
  // A changed pointer means the model was made, replaced or freed, so the old view goes first.
  if (Form4 != batchWindowForm) {
    batchWindow.reset();
    batchWindowForm = Form4;
    if (Form4 != nullptr) batchWindow = std::make_unique<TBatchRechargeView>(*Form4);
  }
  if (batchWindow != nullptr) batchWindow->Step();
}

void FreeBatchRechargeWindow() {
  batchWindow.reset();
  // Without this, a later step would find the pointer unchanged and make no new view for the same
  // model.
  batchWindowForm = nullptr;
}
