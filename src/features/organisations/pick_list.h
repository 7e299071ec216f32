// Tfy_AirLightList, the small scrolled pick list of the sky-lantern pickers and the name input's
// drop-down, and Tfy_OrgMemberForm, the organisation member list that the server sends (173/16).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/list_boxes.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollButton;

// What a pick does: 0 theme pick, 1 wish pick, 3 name pick, 4 member list (display only).
enum class TPickPurpose : uint8_t { Theme = 0, Wish = 1, Name = 3, Members = 4 };

// One of the four layouts, chosen by the frame picture's name. Places are relative to the list's corner.
struct TPickListLayout {
  const char* frame;
  int32_t width;
  int32_t height;
  TPoint upButton;
  TPoint downButton;
  int32_t thumbX;
  int32_t thumbMin;
  int32_t thumbMax;
  bool hasTrack;
  TRect track;  // the part of scr004 drawn, at (track.Left, track.Top) of the list
  int32_t textX;
  int32_t textY;
  int32_t rowLeft;    // a click counts from here
  int32_t rowRight;   // to here (inclusive)
  int32_t hoverLeft;  // the colours under the pointer from here
  uint16_t normalColour;
  uint16_t hoverText;
  uint16_t hoverBack;
  uint16_t selectedColour;
  bool closeBox;
};

// A picture button of the window (MakePictureButton) whose press runs `press`; the pick lists and the
// gift windows build theirs with it.
Tqo_Button* PressButton(Tqo_Form* owner, int32_t x, int32_t y, int32_t width, int32_t height,
                        const char* picture, std::function<void()> press);

// A vertical picture thumb (scr005, 10 x 10) at x that travels from `minimum` to `maximum`.
Tqo_ScrollButton* VerticalThumb(Tqo_GrBasic* owner, int32_t x, int32_t minimum, int32_t maximum);

// The layout of a frame name; a name none of the four carries gets the theme layout.
const TPickListLayout& PickListLayoutOf(std::string_view frame);

class Tfy_AirLightList : public Tqo_PopForm {
 public:
  static constexpr int32_t kRowPitch = 17;
  static constexpr int32_t kRowHeight = 16;

  // Builds the layout of the frame name: size, buttons, thumb, the member list's close box; hidden,
  // empty item lists, flags 0.
  explicit Tfy_AirLightList(std::string_view frame);
  // Empties the owner's pointer (forgetOnDestroy) when it still points here.
  ~Tfy_AirLightList() override;

  // Stores the purpose, counts the items, shown rows := min(visible rows, item count), ends any window
  // modality and queues the list for showing.
  void Open(TPickPurpose purpose);
  // Queues the list for hiding.
  void Close();
  // Thumb position from the top index.
  void PlaceThumb();
  void ScrollUp();
  void ScrollDown();
  // The top index follows the thumb while there are more items than visible rows.
  void ThumbMoved();
  // The member list's close box: the top index goes back to 0 (the box hides the list).
  void CloseBoxClick();
  // Clears both columns.
  void ClearItems();
  void AddItem(const std::string& item, const std::string& second = std::string());

  // The shown row (0-based) under a screen point, -1 for none; `fromX` is the row's left edge.
  int32_t RowAt(int32_t x, int32_t y, int32_t fromX) const;

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // The first shown row under the pointer is selected and the pick action runs (purposes 0, 1 and 3).
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  const TPickListLayout& layout;
  int32_t firstShownRow = 0;
  int32_t shownRows = 0;
  TPickPurpose purpose = TPickPurpose::Theme;
  bool twoColumns = false;
  Tqo_CloseButton* closeBox = nullptr;  // children, owned by the window
  Tqo_Button* upButton = nullptr;
  Tqo_Button* downButton = nullptr;
  Tqo_ScrollButton* thumb = nullptr;
  int32_t trackPicture = -1;
  std::string frameName;
  std::vector<std::string> items;
  std::vector<std::string> secondItems;
  int32_t itemCount = 0;
  int32_t visibleRows = 0;
  int32_t selectedIndex = 0;
  int32_t topIndex = 0;
  // The owner's pick action, given the picked item's index.
  std::function<void(int32_t index)> onPick;
  // The owner's pointer to this list: whoever frees the list (its owner or the end of the program,
  // which frees every registered window) leaves the owner without a dangling pointer.
  Tfy_AirLightList** forgetOnDestroy = nullptr;

 protected:
  // Frame, track and rows.
  void PaintRows();
};

class Tfy_OrgMemberForm : public Tfy_AirLightList {
 public:
  Tfy_OrgMemberForm();
  // Empties fy_OrgMemberForm when it points here.
  ~Tfy_OrgMemberForm() override;
  // The title, then as the pick list.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
};

// The lines of a member list body (after the sub-code): per whole record "第", the rank in decimal,
// "位阶", two blanks and the name; a record cut short ends the list. They are then ordered by the third
// byte (the rank's first digit), each line against every later one, exchanged when the later is smaller.
std::vector<std::string> OrgMemberLines(std::string_view body);

// The member list window: made with the frame alf001 and registered on the first member message.
extern Tfy_OrgMemberForm* fy_OrgMemberForm;
// Fills and opens the member list (90, 60; 14 visible rows; purpose 4).
void ShowOrgMemberList(std::string_view body);
// Frees the member list (the end of the world stage and tests).
void FreeOrgMemberList();
