// Tfy_Pet: the Q-pet that walks beside a person on the map. The companions service makes, draws and
// frees it (TCompanionServices::AttachPetToMan, DetachPetFromMan) and the person keeps a pointer to it
// (Tqo_Man::Pet). The own person's pet carries copies of the current pet slot's values; other players'
// pets carry only kind and name. The pet keeps a place beside its owner that depends on its kind, walks
// there in straight legs, animates, shows a name plate, speaks when clicked, warns about hunger and
// tiredness, and acts out errands (walks away, vanishes, comes back with a face). Message 183's errand
// messages write the errand state; the pet's drawing decides from it when an errand is over.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "media/text_memo.h"
#include "ui/scene_object.h"

class Tqo_Man;

class Tfy_Pet : public TSceneObject {
 public:
  explicit Tfy_Pet(Tqo_Man* owner = nullptr);
  ~Tfy_Pet() override;
  Tfy_Pet(const Tfy_Pet&) = delete;
  Tfy_Pet& operator=(const Tfy_Pet&) = delete;
  TSceneObjectKind SceneKind() const override { return TSceneObjectKind::Pet; }
  // A click on the pet makes it speak.
  void Click(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) override { Chatter(); }

  // --- shared: what the pet windows read of the pet that follows the own person
  int32_t Kind = 0;
  int32_t Money = 0;
  std::string Name;
  int32_t Figure = 0;           // the figure drawn; 0 (after a reset) draws nothing
  uint8_t Wandering = 0;        // the pet went out to play
  int32_t ErrandTimeSpent = 0;  // ms the running errand had lasted when the server started it
  int32_t SkillExp = 0;
  int32_t SellSkill = 0;
  int32_t BuySkill = 0;
  int32_t DepositSkill = 0;
  int32_t RepairSkill = 0;
  int32_t DeliverSkill = 0;
  int32_t FindSkill = 0;
  uint8_t Backpack = 0;  // the pet carries the pet backpack (item 58205)
  // --- end shared

  // --- Placement, movement and animation.
  Tqo_Man* Owner = nullptr;  // the person followed; not owned
  int32_t X = 0;
  int32_t Y = 0;
  int32_t StartX = 0;  // where the current leg began
  int32_t StartY = 0;
  int32_t TargetX = 0;  // the end of the current leg, 0..65535
  int32_t TargetY = 0;
  uint8_t Moving = 0;
  uint8_t Facing = 0;  // 0 up, 1 up-left, 2 left, ... 7 up-right
  uint8_t Frame = 0;
  uint8_t FrameCount = 8;
  uint32_t FramePeriod = 120;  // ms per frame while standing
  uint32_t LegStart = 0;
  uint32_t FrameStamp = 0;
  int32_t SideX = 30;  // the place beside the owner, from the kind
  int32_t SideY = 30;
  int32_t Lead = 0;

  // --- Copies of the carried pet's slot (0 for other players' pets).
  uint8_t Tameness = 0;
  int32_t Growth = 0;
  uint8_t Fullness = 0;
  uint8_t Fatigue = 0;  // 0..200
  uint8_t Learning = 0;
  uint8_t Strength = 0;
  uint8_t Stamina = 0;
  uint8_t Speed = 0;
  uint8_t Mood = 0;
  uint8_t Emotion = 0;
  uint8_t Sick = 0;
  uint8_t GrowthPoints = 0;

  // --- Speech, name plate, notices and the return face.
  uint8_t BubbleShown = 0;
  uint32_t BubbleTime = 0;
  std::string BubbleText;
  // What the text renderer keeps of the texts drawn every frame: the plate's name, the bubble's name
  // and its text.
  TTextMemo PlateNameMemo;
  TTextMemo BubbleNameMemo;
  TTextMemo BubbleTextMemo;
  int32_t BubbleDX = -53;
  int32_t BubbleDY = 0;
  uint16_t NameColour = 0x07E0;
  uint32_t NoticeStamp = 0;
  uint32_t NoticePeriod = 120000;
  uint8_t FaceShown = 0;
  uint32_t FaceStart = 0;
  std::string FacePicture;

  // --- Errands: which errand runs (one byte each), the outing to play (Wandering above, WanderTimed:
  // the outing has the fixed length), the return mood, and where the pet is: Out (walks away from the
  // owner), Returning (placed beside the owner on the next draw), Lost (walked out of sight while out),
  // Away (in training; not drawn). The errand timer spaces the messages that report an errand's end.
  uint8_t ErrandSell = 0;
  uint8_t ErrandBuy = 0;
  uint8_t ErrandDeposit = 0;
  uint8_t ErrandRepair = 0;
  uint8_t ErrandDeliver = 0;
  uint8_t ErrandFind = 0;
  uint8_t WanderTimed = 0;
  uint8_t GoodSpirits = 0;
  uint8_t Out = 0;
  uint8_t Returning = 0;
  uint8_t Lost = 0;
  uint8_t Away = 0;
  uint8_t TimerArmed = 1;
  uint32_t ErrandTimerStart = 0;  // the game tick at which the timer's period began

  static constexpr int32_t kErrandKinds = 6;
  static constexpr int32_t kPlayKind = 99;
  static constexpr int32_t kFirstTrainingKind = 100;

  // Errand bytes 1..6 (selling, buying, depositing, repair, delivering, searching); null for another kind.
  uint8_t* ErrandByte(int32_t kind);
  // Any of the six errands runs (not playing, not training).
  bool OnErrand() const;
  // What an errand kind sets: 1..6 its errand byte, 99 the timed outing to play (WanderTimed and
  // Wandering), 100 and above training (Away). False (nothing set) for any other kind.
  bool StartErrand(int32_t kind);
  // The first running errand 1..6, 0 none.
  int32_t RunningErrand() const;
  // The six errand bytes cleared.
  void ClearErrands();
  // The six errand bytes in kind order (selling first).
  std::array<uint8_t, kErrandKinds> ErrandFlags() const {
    return {ErrandSell, ErrandBuy, ErrandDeposit, ErrandRepair, ErrandDeliver, ErrandFind};
  }

  // --- Operations (pet.cpp, pet_walk.cpp, pet_draw.cpp).
  // Every value back to its start (figure 0, texts empty, notices from now, timer armed).
  void Reset();
  // Kind, figure, bubble height and the place beside the owner by the kind and the scene mode, on a
  // side drawn at random; a kind outside 52001..52019 changes only Kind.
  void SetKind(int32_t kind);
  // A leg to the place beside (x, y) by the owner's facing and the scene mode.
  void PickTarget(int32_t x, int32_t y);
  // A leg to (x, y) itself.
  void StepToward(int32_t x, int32_t y);
  void Stop();
  // Once per frame: notices, movement, animation, bubble expiry, errand walking.
  void Tick();
  // Own pet only: hunger and tiredness every NoticePeriod, the emotion every call.
  void UpdateNotices();
  // Whether an errand that started at `start` (a game tick) is over; arms the errand timer.
  bool ErrandTimeUp(uint32_t start);
  // The errand walk goes on to (x, y) when the map lets it, else the pet is Lost.
  void CheckPath(int32_t x, int32_t y);
  void Draw(int32_t viewX, int32_t viewY);
  void DrawNameAndStatus(int32_t viewX, int32_t viewY);
  void DrawBubbleAndFace(int32_t viewX, int32_t viewY);
  // A click: when the owner rides no vehicle, a phrase of the pet's mood (own pet) or kind.
  void Chatter();
  // The phrase Chatter says; empty for kinds without one.
  std::string PickPhrase() const;
  void Say(const std::string& text);
  // "<Q宝讯息>" + text as a chat line: level 0 kind 11, level 1 kind 14, level 2 kind 10.
  static void AddChatNotice(const std::string& text, int32_t level);
  // The pet follows the own person.
  bool IsOwnPet() const;
  // The night glow's size class 1..4 from the own pet's growth (0 none).
  static int32_t GlowClassOfGrowth(int32_t growth);

  // Kind, figure and placement on the given side (SetKind draws the side at random).
  void PlaceByKind(int32_t kind, bool leftSide);
  // The owner's walking speed + 40.
  int32_t WalkSpeed() const;
  // 26000 div the walking speed while moving, FramePeriod standing.
  uint32_t CurrentFramePeriod() const;

 private:
  void ExpireBubble();
  void Move();
  void Animate();
  void WalkOnErrand();
  void DrawGlow(int32_t viewX, int32_t viewY) const;
  // The leg to `point` after it was made non-negative and 16-bit and snapped to walkable ground.
  void StartLeg(int32_t x, int32_t y);
  // The timer that spaces the errand-end messages: a period begins unless one runs; elapsed once.
  void StartErrandPeriod();
  bool ErrandPeriodElapsed(uint32_t ms);
  bool errandPeriodRunning_ = false;
};

// The pet that follows the own person; null without one (companion_live.cpp).
Tfy_Pet* OwnFollowingPet();
// Installs the pets' drawing in the map view's paint hooks (their figures in the draw list, bubbles and
// faces in the bubble pass, name plates in the name pass); other kinds keep the hooks installed before.
void InstallPetPaintHooks();
void RemovePetPaintHooks();
