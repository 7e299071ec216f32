// The automation panel's window: the layout of its three visible pages and the binding of every
// control to the panel's model.
#include "tools/plug_in_view.h"

#include <algorithm>

#include "common/format.h"
#include "common/language.h"
#include "common/state_file.h"
#include "platform/code_pages.h"
#include "platform/message_box.h"
#include "tools/plug_in.h"

namespace {

// The page a control belongs to; controls of the menu and the tabs show on every page.
constexpr int32_t kEveryPage = -1;
constexpr int32_t kMenuHeight = 20;
constexpr int32_t kRowHeight = 26;
constexpr int32_t kControlHeight = 20;

uint16_t Rgb565(uint32_t rgb) {
  // Keeps the upper 5, 6 and 5 bits of red, green and blue: kPanelRed, 0xFF0000, becomes 0xF800.
  return static_cast<uint16_t>(((rgb >> 19) & 0x1F) << 11 | ((rgb >> 10) & 0x3F) << 5 | ((rgb >> 3) & 0x1F));
}

// The caption of the window as the desktop shows it.
std::string WindowTitle(const std::string& displayText) {
  return CodePageToUtf8(DisplayCodePage(), displayText);
}

}  // namespace

// Keeps a reference to the form, and the bindings keep references to its controls, so the form
// must outlive the view. Sizes are raised to at least 1 so that the window and the picture are
// never empty.
TPlugInView::TPlugInView(TForm3& form)
    : form_(form),
      window_(OpenSideWindow(form.left, form.top, std::max(form.width, 1), std::max(form.height, 1),
                             WindowTitle(form.caption))),
      picture_(ddraw_) {
  picture_.SetSize(std::max(form.width, 1), std::max(form.height, 1));
  Build();
}

TPlugInView::~TPlugInView() = default;

// Shows the pattern of all the Bind methods: the widget is created once, and a closure in pulls_
// copies the model into it at every Pull. Code that changes the panel therefore writes to the
// model only; a value set directly on the widget is overwritten. The label is held by reference.
void TPlugInView::BindLabel(TPanelLabel& label, int32_t page, int32_t left, int32_t top, int32_t width) {
  // Set 3 pixels lower than the other controls of its row.
  auto* control = host_.Add<Tqo_PlainLabel>(left, top + 3, width, kControlHeight);
  pulls_.push_back([this, control, &label, page] {
    control->caption = label.caption;
    control->textColor = Rgb565(label.colour);
    control->enabled = label.enabled;
    control->visible = label.visible && form_.activePage == page;
  });
}

void TPlugInView::BindEdit(TPanelEdit& edit, int32_t page, int32_t left, int32_t top, int32_t width) {
  auto* control = host_.Add<Tqo_PlainEdit>(left, top, width, kControlHeight);
  // Read once while building, as is digitsOnly below; changing either in the model later does not
  // reach the widget.
  control->readOnly = edit.readOnly;
  if (edit.digitsOnly) {
    control->keyFilter = [](char c) {
      // FilterDigitKey changes the character in place, so the changed copy is returned.
      TForm3::FilterDigitKey(c);
      return c;
    };
  }
  // Typed text goes to the model at once; otherwise the next Pull would put the old text back.
  control->onChange = [control, &edit](TObject*) { edit.text = control->text; };
  pulls_.push_back([this, control, &edit, page] {
    control->text = edit.text;
    control->enabled = edit.enabled;
    control->visible = edit.visible && form_.activePage == page;
  });
}

void TPlugInView::BindCheckBox(TPanelCheckBox& box, int32_t page, int32_t left, int32_t top, int32_t width) {
  auto* control = host_.Add<Tqo_CheckBox>(left, top, width, kControlHeight);
  // Only the state is stored; no handler of the panel runs on a tick made here.
  control->onChange = [control, &box](TObject*) { box.checked = control->checked; };
  pulls_.push_back([this, control, &box, page] {
    control->caption = box.caption;
    control->checked = box.checked;
    control->enabled = box.enabled;
    control->visible = box.visible && form_.activePage == page;
  });
}

void TPlugInView::BindComboBox(TPanelComboBox& list, int32_t page, int32_t left, int32_t top, int32_t width,
                               std::function<void()> changed) {
  auto* control = host_.Add<Tqo_DropDownList>(left, top, width, kControlHeight);
  control->onChange = [control, &list, changed = std::move(changed)](TObject*) {
    // Stored before the handler runs, because handlers such as ItemListChange work from the
    // model's chosen entry.
    list.itemIndex = control->itemIndex;
    if (changed) changed();
  };
  pulls_.push_back([this, control, &list, page] {
    control->items = list.items;
    // Chosen turns an index outside the items into -1, so the widget does not get a place that is
    // missing from its list.
    control->itemIndex = list.Chosen();
    control->enabled = list.enabled;
    control->visible = form_.activePage == page;
    // An open list is closed when its page is left, so it is not still open on return.
    if (!control->visible) control->dropped = false;
  });
}

void TPlugInView::BindButton(TPanelButton& button, int32_t page, int32_t left, int32_t top, int32_t width,
                             std::function<void()> clicked) {
  // One pixel higher and two taller than the other controls, which keeps it centred on its row.
  auto* control = host_.Add<Tqo_PlainButton>(left, top - 1, width, kControlHeight + 2);
  control->onClick = [clicked = std::move(clicked)](TObject*) {
    // The handler may be null: the button is then drawn and can be pressed, but does nothing.
    if (clicked) clicked();
  };
  pulls_.push_back([this, control, &button, page] {
    control->caption = button.caption;
    control->enabled = button.enabled;
    control->visible = button.visible && form_.activePage == page;
  });
}

// Bound before the controls inside it, since controls added later lie over earlier ones.
void TPlugInView::BindGroup(TPanelGroupBox& group, int32_t page, int32_t left, int32_t top, int32_t width,
                            int32_t height) {
  auto* control = host_.Add<Tqo_GroupFrame>(left, top, width, height);
  pulls_.push_back([this, control, &group, page] {
    control->caption = group.caption;
    control->visible = form_.activePage == page;
  });
}

void TPlugInView::BindTree(int32_t page, int32_t left, int32_t top, int32_t width, int32_t height) {
  auto* control = host_.Add<Tqo_TreeView>(left, top, width, height);
  TPanelTreeView& tree = form_.TreeView1;
  control->onDblClick = [this, control, &tree](TObject*) {
    // The widget reports a place in walk order, while the model's selected is a place in nodes.
    // TreeView1DblClick turns it back into the walk place to find the table record; a place
    // without a node becomes -1 and is ignored there.
    tree.selected = tree.NodeAtAbsoluteIndex(control->selected);
    form_.TreeView1DblClick();
  };
  pulls_.push_back([this, control, &tree, page] {
    // The model keeps its nodes in the order they were added; the control shows them in walk order.
    if (control->nodes.size() != tree.nodes.size()) {
      // Rebuilt only when the number of nodes differs, because every lookup below walks the whole
      // tree. A node changed in place does not trigger it.
      control->Clear();
      // Walk order puts a parent before its children, so the parent's place exists when a child is
      // added. With A, B and then C under A, the nodes are 0, 1, 2 but the widget gets A, C, B,
      // and C names parent 0.
      for (int32_t walk = 0; walk < static_cast<int32_t>(tree.nodes.size()); ++walk) {
        const int32_t node = tree.NodeAtAbsoluteIndex(walk);
        const int32_t parent = node >= 0 ? tree.nodes[static_cast<size_t>(node)].parent : -1;
        control->AddNode(node >= 0 ? tree.nodes[static_cast<size_t>(node)].text : std::string(),
                         parent >= 0 ? tree.AbsoluteIndex(parent) : -1);
      }
    }
    control->enabled = tree.enabled;
    control->visible = form_.activePage == page;
  });
}

// The open state of the menu lives in the widget alone: no pull sets batchItem_->visible, so a
// Pull does not close it.
void TPlugInView::BuildMenu() {
  auto* command = host_.Add<Tqo_PlainButton>(2, 0, 60, kMenuHeight);
  batchItem_ = host_.Add<Tqo_PlainButton>(2, kMenuHeight, 100, kMenuHeight);
  batchItem_->visible = false;
  command->onClick = [this](TObject*) { batchItem_->visible = !batchItem_->visible; };
  batchItem_->onClick = [this](TObject*) {
    // Closed before the callback, so the menu is already shut whatever the callback does.
    batchItem_->visible = false;
    if (onBatchRecharge) onBatchRecharge();
  };
  pulls_.push_back([this, command] {
    command->caption = form_.menuCommand.caption;
    batchItem_->caption = form_.menuBatchRecharge.caption;
  });
}

// Every control is bound by its number in the form, and the numbers must agree with those
// TickAutoUse and Row use. Positions are laid out downwards in steps of kRowHeight.
void TPlugInView::BuildAutoUsePage() {
  const int32_t page = TForm3::kAutoUsePage;
  const int32_t top = kMenuHeight + Tqo_PageTabs::kTabHeight + 10;
  BindGroup(form_.GroupBox(1), page, 10, top, 548, 7 * kRowHeight + 20);
  int32_t y = top + 18;
  BindLabel(form_.Label(1), page, 20, y, 100);
  BindEdit(form_.Edit(1), page, 120, y, 50);
  BindLabel(form_.Label(2), page, 176, y, 376);
  y += kRowHeight;
  BindCheckBox(form_.CheckBox(1), page, 20, y, 70);
  BindLabel(form_.Label(3), page, 100, y, 50);
  BindEdit(form_.Edit(2), page, 150, y, 50);
  BindLabel(form_.Label(4), page, 204, y, 20);
  BindLabel(form_.Label(5), page, 232, y, 84);
  BindEdit(form_.Edit(3), page, 320, y, 50);
  BindLabel(form_.Label(6), page, 374, y, 20);
  // These labels are not numbered in one run, so the row cannot be turned into a number by adding.
  constexpr int32_t kBelowLabels[TForm3::kStatRows] = {7, 13, 14, 15, 16};
  for (int32_t row = 0; row < TForm3::kStatRows; ++row) {
    y += kRowHeight;
    BindCheckBox(form_.CheckBox(2 + row), page, 20, y, 84);
    // The row is captured by value because the handler is called long after the loop has ended.
    BindComboBox(form_.ComboBox(1 + row), page, 106, y, 140, [this, row] { form_.ItemListChange(1 + row); });
    BindLabel(form_.lbl(1 + row), page, 252, y, 64);
    BindLabel(form_.Label(kBelowLabels[row]), page, 318, y, 70);
    BindEdit(form_.Edit(4 + row), page, 390, y, 50);
    BindLabel(form_.Label(8 + row), page, 444, y, 40);
  }
  // The frame above ends at top + 7 * 26 + 20 = top + 202, which leaves a gap of 10 pixels.
  y = top + 7 * kRowHeight + 30;
  // Counted from 1 like the rows of UseTimedItem: row 1 binds CheckBox 8, Edit 10 and ComboBox 6.
  for (int32_t row = 1; row <= 2; ++row) {
    BindCheckBox(form_.CheckBox(7 + row), page, 20, y, 168);
    BindEdit(form_.Edit(9 + row), page, 190, y, 40);
    BindLabel(form_.Label(18 + row), page, 234, y, 20);
    BindComboBox(form_.ComboBox(5 + row), page, 256, y, 130, [this, row] { form_.ItemListChange(5 + row); });
    BindLabel(form_.lbl(5 + row), page, 390, y, 64);
    BindButton(form_.Button(row), page, 460, y, 90, [this, row] {
      if (row == 1) {
        form_.Button1Click();
      } else {
        form_.Button2Click();
      }
    });
    y += kRowHeight;
  }
  BindLabel(form_.Label(21), page, 20, y + 6, 530);
}

void TPlugInView::BuildDestinationPage() {
  const int32_t page = TForm3::kDestinationPage;
  const int32_t top = kMenuHeight + Tqo_PageTabs::kTabHeight + 10;
  // The tree takes the rest of the height down to 14 pixels above the form's lower edge.
  BindTree(page, 10, top, 260, form_.height - top - 14);
  int32_t y = top;
  // Each pair names the label on the left and the one showing its value on the right.
  for (auto [name, value] : {std::pair{23, 22}, std::pair{24, 25}, std::pair{26, 27}}) {
    BindLabel(form_.Label(name), page, 284, y, 80);
    BindLabel(form_.Label(value), page, 370, y, 80);
    y += kRowHeight;
  }
  BindEdit(form_.Edit(12), page, 284, y, 200);
  y += kRowHeight;
  // This button and the two others of the page have no handler.
  BindButton(form_.Button(3), page, 284, y, 110, nullptr);
  BindButton(form_.Button(4), page, 400, y, 80, nullptr);
  y += kRowHeight + 10;
  for (auto [label, edit] : {std::pair{28, 13}, std::pair{29, 14}, std::pair{30, 15}}) {
    BindLabel(form_.Label(label), page, 284, y, 50);
    BindEdit(form_.Edit(edit), page, 340, y, 80);
    y += kRowHeight;
  }
  BindButton(form_.Button(5), page, 284, y, 110, nullptr);
}

void TPlugInView::BuildComposePage() {
  const int32_t page = TForm3::kComposePage;
  int32_t y = kMenuHeight + Tqo_PageTabs::kTabHeight + 10;
  BindGroup(form_.grp1, page, 10, y, 548, 3 * kRowHeight + 22);
  BindCheckBox(form_.chk1, page, 20, y + 18, 120);
  // A new choice runs cbb1Change, which unticks chk1 and sets both counters to 0, so auto compose
  // has to be started again for the new item.
  BindComboBox(form_.cbb1, page, 150, y + 18, 220, [this] { form_.cbb1Change(); });
  BindLabel(form_.lbl(8), page, 20, y + 18 + kRowHeight, 84);
  BindEdit(form_.edt1, page, 106, y + 18 + kRowHeight, 60);
  BindLabel(form_.lbl(9), page, 170, y + 18 + kRowHeight, 40);
  BindLabel(form_.lbl(10), page, 20, y + 18 + 2 * kRowHeight, 120);
  BindLabel(form_.lbl(11), page, 150, y + 18 + 2 * kRowHeight, 120);
  // The frame is 3 * 26 + 22 = 100 high, so the next one starts 10 pixels below it; the same gap
  // follows the second frame.
  y += 3 * kRowHeight + 32;
  BindGroup(form_.grp2, page, 10, y, 548, kRowHeight + 24);
  BindComboBox(form_.cbb2, page, 20, y + 18, 120, [this] { form_.cbb2Change(); });
  BindLabel(form_.lbl(12), page, 150, y + 18, 80);
  BindEdit(form_.Edit(16), page, 236, y + 18, 60);
  BindButton(form_.btn1, page, 304, y + 18, 60, [this] { form_.btn1Click(); });
  y += kRowHeight + 34;
  BindGroup(form_.grp3, page, 10, y, 548, kRowHeight + 24);
  BindEdit(form_.edt2, page, 20, y + 18, 100);
  BindButton(form_.btn2, page, 130, y + 18, 60, [this] { form_.btn2Click(); });
  BindButton(form_.btn3, page, 200, y + 18, 60, [this] { form_.btn3Click(); });
}

void TPlugInView::Build() {
  // The tabs come first so that the controls of the pages lie over them.
  tabs_ = host_.Add<Tqo_PageTabs>(2, kMenuHeight + 2, std::max(form_.width - 4, 1),
                                  std::max(form_.height - kMenuHeight - 4, 1));
  for (const TPanelTabSheet& sheet : form_.pages) tabs_->AddPage(sheet.caption);
  // Only the number is stored; the pulls of the other controls compare it with their own page and
  // show or hide them.
  tabs_->onChange = [this](TObject*) { form_.activePage = tabs_->activePage; };
  pulls_.push_back([this] {
    // Stops at the shorter of the two lists, so differing sizes cannot lead outside either.
    for (size_t p = 0; p < form_.pages.size() && p < tabs_->pages.size(); ++p) {
      tabs_->pages[p].caption = form_.pages[p].caption;
      tabs_->pages[p].tabVisible = form_.pages[p].tabVisible;
    }
    tabs_->activePage = form_.activePage;
  });
  BuildAutoUsePage();
  BuildDestinationPage();
  BuildComposePage();
  // The menu last: its open item lies over the pages.
  BuildMenu();
  // Fills the widgets from the model before the first event or drawing.
  Pull();
}

// Runs in the order of binding and can be repeated freely, since it copies from the model to the
// widgets and calls no handler itself.
void TPlugInView::Pull() {
  for (const std::function<void()>& pull : pulls_) pull();
}

void TPlugInView::Handle(const TSideEvent& event) {
  // The close box saves the settings and hides the panel.
  if (!host_.Handle(event) && event.kind == TSideEvent::Close) form_.FormClose();
  // What the event changed in the model shows at once (a later event may read the controls).
  Pull();
}

// Called for every step of the main loop with the main window's place, which is handed to the form
// before anything else. The order then is: window state, model to widgets, events, drawing.
void TPlugInView::Step(const TRect& mainWindow) {
  form_.mainLeft = mainWindow.Left;
  form_.mainTop = mainWindow.Top;
  form_.mainWidth = mainWindow.Width();
  // Taken before Follow, which may change it; comparing the two is how a hiding is noticed and
  // noted once.
  const bool wasVisible = window_->Visible();
  if (TPlainWidgetHost::Follow(*window_, form_.visible, form_.left, form_.top, form_.topmost,
                               form_.alphaBlend ? form_.alphaBlendValue : 255)) {
    // Counts the times Follow reported true, not the steps during which the window is visible.
    ++shows_;
    NoteStateLine("panel-window-shows", Format("%d", shows_));
    NoteStateLine("panel-window", Format("shown %d %d", window_->Left(), window_->Top()));
  } else if (wasVisible && !window_->Visible()) {
    NoteStateLine("panel-window", "hidden");
  }
  // A hidden window takes no input and shows nothing: its controls follow the model when it shows.
  if (!window_->Visible()) return;
  // The model may have changed since the last step, so the widgets are refreshed before they
  // receive events.
  Pull();
  TSideEvent event;
  while (window_->TakeEvent(event)) Handle(event);
  // Drawn once after all waiting events, so the picture shows their combined result.
  host_.Present(*window_, picture_);
}

namespace {
std::unique_ptr<TPlugInView> panelWindow;
// The form the window was built for; it is only compared with Form3, never used to reach the form.
const TForm3* panelWindowForm = nullptr;
}  // namespace

void StepPanelWindow(const TRect& mainWindow) {
  // A replaced or removed form drops the old window first, because its bindings refer to the old
  // form's controls. While Form3 stays the same, the window is kept even when hidden.
  if (Form3 != panelWindowForm) {
    panelWindow.reset();
    panelWindowForm = Form3;
    if (Form3 != nullptr) {
      panelWindow = std::make_unique<TPlugInView>(*Form3);
      panelWindow->onBatchRecharge = [] {
        // Form3 is looked up when the item is clicked, so the callback holds no pointer of its
        // own.
        if (Form3 != nullptr) Form3->N3Click();
      };
    }
  }
  if (panelWindow != nullptr) panelWindow->Step(mainWindow);
}

void FreePanelWindow() {
  panelWindow.reset();
  // Forgetting the form as well lets the next StepPanelWindow build a new window for the same
  // form.
  panelWindowForm = nullptr;
}

TPlugInView* PanelWindow() {
  // Null while there is no window. The pointer stays owned here and ends with the next
  // FreePanelWindow or change of form, so callers should not keep it.
  return panelWindow.get();
}
