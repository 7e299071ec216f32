// Tqo_Car: a cart, convoy, escorted passenger, hired mercenary or companion figure that follows a person:
// its kind and class, walking to its place in the owner's line of followers, the per-tick step, the
// drawing and label, and the speech bubble of its click.
#pragma once

#include <cstdint>
#include <string>

#include "media/text_memo.h"
#include "ui/scene_object.h"

class Tqo_Man;
class TDirectDrawSurface;

// Cart classes: 0 valuables convoy, 1 escort cart, 2 escort convoy, 3..6 passengers, 7 mercenary, 8 and 9
// figures taken from the NPC data.
enum : int32_t {
  kCarValuables = 0,
  kCarEscort = 1,
  kCarConvoy = 2,
  kCarFirstPassenger = 3,
  kCarLastPassenger = 6,
  kCarMercenary = 7,
  kCarNpcFigure = 8,
  kCarNpcFigure9 = 9,
};

class Tqo_Car : public TSceneObject {
 public:
  static constexpr uint32_t kBubbleMs = 2000;

  explicit Tqo_Car(Tqo_Man& owner) : Owner(owner) {}
  ~Tqo_Car() override;
  TSceneObjectKind SceneKind() const override { return TSceneObjectKind::Cart; }
  void Click(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) override { OnClick(); }
  void DblClick() override { OnDoubleClick(); }

  // Class, figure and label of the kind (the kind is always stored; a kind outside the class table
  // leaves the class, figure and label as they were); the label colour becomes white.
  void SetKind(int32_t kind);
  void SetLabel(const std::string& text) { Label = text; }
  void GetLabel(std::string& text) const { text = Label; }
  // The kinds of valuables escorts (their owner cannot mount a horse).
  bool IsValuablesEscort() const;
  int32_t GetOwnerFightTargetId() const;

  // Walks to its place in the owner's line of followers behind (x, y).
  void WalkTo(int32_t x, int32_t y);
  void StopHere();
  // The per-tick step: walking, animation frames, the bubble's end.
  void Step();

  // Speech (car_speech.cpp): shows a line for two seconds; the line of a click; the bubble's drawing.
  void Say(const std::string& text);
  void OnClick();
  void DrawBubble(int32_t viewX, int32_t viewY, TDirectDrawSurface& target) const;
  // The line a click says (random numbers drawn here; empty: nothing said).
  std::string ChooseLine();

  // The mercenary command of a double click.
  void OnDoubleClick();
  // The draw-list entry of the map paint pass and the label of the cart under the mouse.
  void PaintInList(int32_t viewX, int32_t viewY);
  void DrawLabel(int32_t viewX, int32_t viewY, TDirectDrawSurface& target);

  Tqo_Man& Owner;
  int32_t BubbleOffsetX = 0;
  int32_t BubbleOffsetY = 0;
  uint8_t BubbleShown = 0;
  uint32_t BubbleTime = 0;
  std::string BubbleText;
  uint16_t LabelColour = 0;
  int32_t Kind = 0;
  int32_t Class = 0;
  int32_t FigureId = 0;
  std::string Label;
  // What the text renderer keeps of the texts drawn every frame: the label over the cart, and the
  // bubble's label and text (the bubble drawing is const).
  TTextMemo LabelMemo;
  mutable TTextMemo BubbleLabelMemo;
  mutable TTextMemo BubbleTextMemo;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t TargetX = 0;
  int32_t TargetY = 0;
  uint32_t WalkClock = 0;
  uint32_t FrameClock = 0;
  int32_t WalkStartX = 0;
  int32_t WalkStartY = 0;
  uint8_t Walking = 0;
  uint8_t Facing = 0;
  uint8_t Frame = 0;
  uint8_t FrameCount = 8;
  uint16_t FrameTime = 120;
};

// The map paint pass's call points for carts (drawing, bubbles, the label under the mouse).
void InstallCartPaintHooks();
void RemoveCartPaintHooks();
