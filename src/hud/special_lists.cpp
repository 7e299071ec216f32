// The special functions' lists in the general list window.
#include "hud/special_lists.h"

#include <map>

#include "hud/list_form.h"
#include "services/special_services.h"
#include "ui/picture_scroll_bar.h"

namespace {

// Keeps answer handlers under names and fills the shared list window from a TSpecialList that
// refers to them by name. ShowSpecialList looks the names up as it runs, so an answer must be set
// before its list is shown. The map is created on first use, so it exists even for calls during
// static initialization.
std::map<std::string, TSpecialListAnswer>& Answers() {
  static std::map<std::string, TSpecialListAnswer> answers;
  return answers;
}

void PlaceSpecialScrollBar(TDox_Form& form, const TSpecialScrollBar& bar) {
  if (bar.width == 0) return;
  TDox_ScrollBar& scroll = *form.ScrollBar;
  // Uses the form's height, so the form's bounds must be set first: height 300 with heightLess 80
  // gives a bar of 220.
  scroll.SetBounds(bar.left, scroll.top, bar.width, form.height - bar.heightLess);
  form.PlaceUpButton(bar.picturesA[0], bar.picturesA[1], 0, 0, {});
  form.PlaceDownButton(bar.picturesB[0], bar.picturesB[1], 0, 0, {});
  form.PlaceThumb(bar.picturesC[0], bar.picturesC[1], 0, 0, {});
  form.ShiftScrollArea(bar.shift[0], bar.shift[1]);
}

}  // namespace

void SetSpecialListAnswer(const std::string& name, TSpecialListAnswer answer) {
  // An empty answer removes the name.
  if (answer) {
    Answers()[name] = std::move(answer);
  } else {
    Answers().erase(name);
  }
}

TSpecialListAnswer SpecialListAnswer(const std::string& name) {
  const auto found = Answers().find(name);
  return found != Answers().end() ? found->second : TSpecialListAnswer{};
}

void ShowSpecialList(const TSpecialList& list) {
  TDox_Form& form = ListForm();
  form.SetBounds(list.bounds[0], list.bounds[1], list.bounds[2], list.bounds[3]);
  if (!list.picture.empty()) form.FramePicture = list.picture;
  form.Title = list.title;
  form.TitleColor = list.titleColour;
  form.LargeTitle = list.titleStyle;
  if (list.titleTop != 0) form.TitleTop = list.titleTop;
  form.LineColor = list.lineColour;
  form.FixedLineLeft = list.leftMargin;
  // An unknown name gives an empty answer, which replaces the previous handler; an empty hover
  // name leaves OnHover as it was.
  form.OnChoose = SpecialListAnswer(list.callback);
  if (!list.hoverCallback.empty()) form.OnHover = SpecialListAnswer(list.hoverCallback);
  form.Value1 = list.sourceNumber;
  PlaceSpecialScrollBar(form, list.scrollBar);
  for (const std::string& line : list.lines) form.AddLine(line);
  form.ShowInMode(static_cast<uint8_t>(list.mode));
  ApplyListPitch(form, list.spacing, list.firstLineTop);
}
