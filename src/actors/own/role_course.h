// The course table of scene 6457: for each of its four routes and 75 steps, the map point and the course
// picture (0..12) drawn there for the own person, 255 for none.
#pragma once

#include <array>
#include <cstdint>

constexpr int32_t kCourseRoutes = 4;
constexpr int32_t kCourseSteps = 75;
constexpr uint8_t kNoCoursePicture = 255;

struct TCourseStep {
  int32_t x = 0;
  int32_t y = 0;
  uint8_t picture = kNoCoursePicture;
};
using TCourseTable = std::array<std::array<TCourseStep, kCourseSteps>, kCourseRoutes>;

// Every step without a picture until the contest data fills it.
extern TCourseTable CourseTable;
