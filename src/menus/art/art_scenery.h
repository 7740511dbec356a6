#pragma once
// Pieces the menu pictures are built from: the side view of a bus, city
// skylines, clouds, trees, roads and a bus shelter.

#include <cstdint>

#include "menus/art/art_canvas.h"

namespace busline::art {

// A small repeatable random sequence, so every run draws the same pictures.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  float next();                       // 0..1
  float between(float lo, float hi);  // lo..hi
 private:
  std::uint32_t state_;
};

struct BusLook {
  Colour body = rgb(0xf2b400);
  Colour stripe = rgb(0x1f4e9c);
  Colour skirt = rgb(0x2b2f36);
  bool doubleDeck = false;
  bool lit = false;          // night: windows glow, headlights on
  bool facingRight = true;
};

// `rear` is the bottom of the rear bumper on the ground line; `length` in pixels.
// The bus is about 0.3 x its length tall (0.42 with two decks).
void drawBus(Canvas& canvas, Point rear, float length, const BusLook& look);

struct SkylineLook {
  Colour wall;
  Colour window;
  float windowChance = 0.5f;  // share of windows that are lit
  float minHeight = 80.0f;
  float maxHeight = 260.0f;
  float minWidth = 50.0f;
  float maxWidth = 130.0f;
};

// Buildings standing on `groundY` across the whole width.
void drawSkyline(Canvas& canvas, float groundY, const SkylineLook& look, std::uint32_t seed);
void drawCloud(Canvas& canvas, Point centre, float size, Colour colour);
void drawTree(Canvas& canvas, Point foot, float height, Colour crown, Colour trunk);
// Asphalt from y0 to y1 with a dashed centre line, kerb and pavement above it.
void drawRoad(Canvas& canvas, float y0, float y1, Colour asphalt, Colour marking, Colour pavement);
void drawShelter(Canvas& canvas, Point foot, float height, Colour frame, Colour glass);
void drawSun(Canvas& canvas, Point centre, float radius, Colour core, Colour halo);

}  // namespace busline::art
