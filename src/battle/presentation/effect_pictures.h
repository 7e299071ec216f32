// The battle's effect pictures, decoded from the effect archives under pic\ on demand and kept in the
// director's numbered slots ("twelve", "twelve_" and "varnoku" of the team and marker battles, the
// single picture "twelve_9", the snakes), and the falling-snake effect of the snake king.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TDirectorSlots;
class Tqo_Mem8bit;
class Tqo_MrgFile;
class Tqo_PlainPic;

// An effect archive under the resource root ("pic\twelve2.mrg"); null when the file is not there.
std::unique_ptr<Tqo_MrgFile> OpenEffectArchive(const char* gamePath);

// The battles that use the "twelve", "twelve_" and "varnoku" pictures: kind 19 and the marker battles
// 1736603 and 1739900.
bool UsesTwelvePictures(uint8_t battleKind, int32_t battleNumber);
// Each of those pictures that the archives hold into its slot while the slot is empty; a missing
// archive or entry leaves its slots empty, a failing archive ends the loading of that archive (logged).
void LoadTwelvePicturesInto(TDirectorSlots& slots);
// The four snake pictures made anew in slots 1..4 (empty ones for entries pic\twelve2.mrg lacks or
// when the archive is missing) and the snake step (slot 6) back to 0.
void LoadSnakePicturesInto(TDirectorSlots& slots);
// The snake pictures freed and their slots emptied.
void FreeSnakePictures(TDirectorSlots& slots);

// The snake step at which the falling snakes end (the frame of that step is still drawn).
constexpr int32_t kLastSnakeStep = 41;
// The snake king's figure at a point of the battle screen (figure 10614, frame 1, action 4, direction 2).
using TSnakeFigureDrawer = std::function<void(int32_t x, int32_t y)>;
// One frame of the falling snakes onto `target`: each snake picture present in slots 1..4 pasted with
// its key at its fixed positions, 7 pixels lower per snake step, showing frame `frame` of its vertical
// strip; then the snake king's figure at (410, 7 step + 70).
void DrawSnakeFrame(const TDirectorSlots& slots, int32_t step, int32_t frame, Tqo_PlainPic& target,
                    const TSnakeFigureDrawer& figure);

// The battle screen's step of the effect pictures (BattleScreenSteps): the scene counters as the scene
// effects' step, acting through the director (the falling snakes are drawn by the special cells' step).
void InstallEffectPictureSteps();
