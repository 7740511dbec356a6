/*
 * Paints the side-view props of the menu pictures from simple shapes, back to front, so the order
 * of the calls decides what covers what. Most sizes are shares of one given length, height or
 * radius, which lets a prop scale as a whole; the skyline and the road instead span the canvas and
 * use some fixed pixel steps. The bus places its parts through BusFrame, so one set of numbers
 * serves both directions. Only the skyline uses Dice, seeded afresh on each call, and nothing is
 * kept between calls.
 */
#include "menus/art/art_scenery.h"

#include <algorithm>
#include <cmath>

namespace busline::art {

// The unsigned state wraps at 2^32 and its upper 24 bits become the result. A float holds 24 bits
// exactly, so the value never rounds up to 1: the largest is 16777215/16777216.
float Dice::next() {
  state_ = state_ * 1664525u + 1013904223u;
  return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

float Dice::between(float lo, float hi) { return lo + (hi - lo) * next(); }

namespace {

// Positions along the bus measured from the rear (0) to the front (1), mirrored for a bus facing left.
struct BusFrame {
  Point rear;
  float length;
  bool right;
  // With rear.x 100 and length 200, along 0.25 gives 150 facing right and 50 facing left.
  // Mirroring swaps which end is smaller, so rectangles take their sides from left() and
  // rightEdge(), while polygons use x() directly.
  float x(float along) const { return right ? rear.x + along * length : rear.x - along * length; }
  float left(float a, float b) const { return std::min(x(a), x(b)); }
  float rightEdge(float a, float b) const { return std::max(x(a), x(b)); }
};

void drawWheel(Canvas& c, Point centre, float radius) {
  c.circle(centre, radius * 1.12f, rgb(0x15171a));
  c.circle(centre, radius, rgb(0x23262b));
  c.circle(centre, radius * 0.58f, rgb(0x9aa3ad));
  c.circle(centre, radius * 0.42f, rgb(0x6c757f));
  c.circle(centre, radius * 0.14f, rgb(0xc9d0d6));
}

void drawWindowRow(Canvas& c, const BusFrame& f, float top, float bottom, float from, float to, int count,
                   const BusLook& look) {
  const Colour glass = look.lit ? rgb(0xffd97a) : rgb(0x23384f);
  const Colour shine = look.lit ? rgb(0xfff1c4, 0.8f) : rgb(0x7fa6c9, 0.55f);
  const float step = (to - from) / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    // Each pane gives up 6% of its step at both ends, which leaves 12% of a step as the pillar
    // between two panes.
    const float a = from + step * static_cast<float>(i) + step * 0.06f;
    const float b = from + step * static_cast<float>(i + 1) - step * 0.06f;
    const float x0 = f.left(a, b);
    const float x1 = f.rightEdge(a, b);
    c.roundedRect(x0, top, x1, bottom, (bottom - top) * 0.12f, glass);
    // A diagonal streak of light on the glass.
    const float w = x1 - x0;
    // Measured from the sorted left edge, so the streak leans to the right whichever way the bus
    // faces.
    c.polygon({{x0 + w * 0.15f, bottom}, {x0 + w * 0.35f, bottom}, {x0 + w * 0.75f, top}, {x0 + w * 0.55f, top}}, shine);
  }
}

}  // namespace

void drawBus(Canvas& c, Point rear, float length, const BusLook& look) {
  const BusFrame f{rear, length, look.facingRight};
  // A single-decker of length 400 gets a body of 108 above a clearance of 12, so its roof is 120
  // over the ground.
  const float height = length * (look.doubleDeck ? 0.4f : 0.27f);  // body, bumper to roof
  const float clearance = length * 0.03f;
  const float bottom = rear.y - clearance;
  const float top = bottom - height;
  const float wheelR = length * 0.052f;
  const auto at = [&](float share) { return top + height * share; };  // 0 roof .. 1 bumper

  c.ellipse({f.x(0.5f), rear.y}, {length * 0.52f, wheelR * 0.35f}, rgb(0x000000, 0.3f));
  // Body, with a rounded roof and a slightly raked front.
  c.roundedRect(f.left(0.0f, 0.97f), top, f.rightEdge(0.0f, 0.97f), bottom, length * 0.03f, look.body);
  // The wedge overlaps the body from 0.95 to 0.97 to hide its rounded front corners, and slopes
  // the roof down to a tenth of the height at the nose.
  c.polygon({{f.x(0.95f), top + length * 0.008f}, {f.x(1.0f), at(0.1f)}, {f.x(1.0f), bottom}, {f.x(0.95f), bottom}},
            look.body);
  c.rect(f.left(0.0f, 1.0f), at(0.87f), f.rightEdge(0.0f, 1.0f), bottom, look.skirt);
  // Roof unit.
  c.roundedRect(f.left(0.3f, 0.68f), top - length * 0.014f, f.rightEdge(0.3f, 0.68f), top + length * 0.008f,
                length * 0.008f, mix(look.body, rgb(0xffffff), 0.4f));

  // The door and windscreen below reuse these two heights, so the double-decker branch has to move
  // them to its lower deck.
  float windowTop = at(0.12f);
  float windowBottom = at(0.56f);
  if (look.doubleDeck) {
    drawWindowRow(c, f, at(0.07f), at(0.36f), 0.04f, 0.9f, 7, look);
    c.rect(f.left(0.0f, 0.99f), at(0.4f), f.rightEdge(0.0f, 0.99f), at(0.44f), look.stripe);
    windowTop = at(0.49f);
    windowBottom = at(0.74f);
    drawWindowRow(c, f, windowTop, windowBottom, 0.04f, 0.8f, 6, look);
    c.rect(f.left(0.0f, 0.99f), at(0.78f), f.rightEdge(0.0f, 0.99f), at(0.81f), look.stripe);
  } else {
    drawWindowRow(c, f, windowTop, windowBottom, 0.04f, 0.8f, 6, look);
    c.rect(f.left(0.0f, 0.99f), at(0.64f), f.rightEdge(0.0f, 0.99f), at(0.71f), look.stripe);
  }
  // Front door and windscreen.
  const Colour glass = look.lit ? rgb(0xffe29a) : rgb(0x2a4460);
  c.roundedRect(f.left(0.815f, 0.905f), windowTop, f.rightEdge(0.815f, 0.905f), at(0.87f), length * 0.006f, glass);
  c.rect(f.left(0.858f, 0.862f), windowTop, f.rightEdge(0.858f, 0.862f), at(0.87f), look.skirt);
  c.polygon({{f.x(0.925f), windowTop}, {f.x(0.975f), windowTop + height * 0.01f}, {f.x(0.992f), windowBottom + height * 0.06f},
             {f.x(0.925f), windowBottom + height * 0.06f}},
            glass);
  // The destination box fills the space between roof and windowTop. With two decks windowTop is at
  // 0.49, and the box would cover the front of the upper deck.
  if (!look.doubleDeck) {
    c.roundedRect(f.left(0.905f, 0.985f), at(0.02f), f.rightEdge(0.905f, 0.985f), windowTop - height * 0.015f,
                  length * 0.004f, rgb(0x1b1b1b));
    c.rect(f.left(0.915f, 0.975f), at(0.035f), f.rightEdge(0.915f, 0.975f), windowTop - height * 0.03f, rgb(0xffa21a));
  }
  // Lights.
  c.roundedRect(f.left(0.972f, 1.0f), at(0.76f), f.rightEdge(0.972f, 1.0f), at(0.85f), length * 0.004f, rgb(0xfff6d8));
  c.roundedRect(f.left(0.0f, 0.012f), at(0.7f), f.rightEdge(0.0f, 0.012f), at(0.84f), length * 0.003f, rgb(0xd41f1f));
  if (look.lit) {
    // Both glows are centred just beyond the ends of the bus, so the light falls mainly outside
    // the body.
    c.glow({f.x(1.03f), at(0.8f)}, length * 0.2f, rgb(0xfff1c0, 0.55f));
    c.glow({f.x(-0.01f), at(0.77f)}, length * 0.06f, rgb(0xff3030, 0.5f));
  }
  // Wheels in their arches.
  for (float along : {0.2f, 0.74f}) {
    // The arch is 1.3 radii and the tyre's outer ring 1.12, so a dark rim stays visible around the
    // wheel. It must come after the skirt, which would otherwise cover it.
    c.circle({f.x(along), rear.y - wheelR}, wheelR * 1.3f, mix(look.skirt, rgb(0x000000), 0.4f));
    drawWheel(c, {f.x(along), rear.y - wheelR}, wheelR);
  }
}

void drawSkyline(Canvas& c, float groundY, const SkylineLook& look, std::uint32_t seed) {
  Dice dice(seed);
  // The first building starts up to one full width off the left side, so the row does not begin
  // with a wall exactly at the canvas edge.
  float x = -dice.between(0.0f, look.maxWidth);
  while (x < static_cast<float>(c.width())) {
    // Every building advances x by w, so minWidth must be above zero for the loop to end. The
    // order of the draws is part of the picture: one more or one fewer changes all buildings after
    // it.
    const float w = dice.between(look.minWidth, look.maxWidth);
    const float h = dice.between(look.minHeight, look.maxHeight);
    const float top = groundY - h;
    c.rect(x, top, x + w - 4.0f, groundY, look.wall);
    if (dice.next() < 0.3f) c.rect(x + w * 0.3f, top - h * 0.08f, x + w * 0.55f, top, look.wall);  // roof block
    if (look.windowChance > 0.0f) {
      // Windows keep a readable size on any building: a width of 72 gives cells of 12, while 50 is
      // raised to 9 and 130 is held at 16.
      const float cell = std::clamp(w / 6.0f, 9.0f, 16.0f);
      for (float wy = top + cell * 0.8f; wy + cell * 0.6f < groundY - 6.0f; wy += cell) {
        for (float wx = x + cell * 0.5f; wx + cell * 0.5f < x + w - 6.0f; wx += cell) {
          if (dice.next() < look.windowChance) c.rect(wx, wy, wx + cell * 0.5f, wy + cell * 0.55f, look.window);
        }
      }
    }
    x += w;
  }
}

void drawCloud(Canvas& c, Point centre, float size, Colour colour) {
  // A flat ellipse forms the base and three puffs of different sizes break up the top. The cloud
  // is 2.4 times `size` wide.
  c.ellipse({centre.x, centre.y + size * 0.15f}, {size * 1.2f, size * 0.35f}, colour);
  c.circle({centre.x - size * 0.5f, centre.y}, size * 0.42f, colour);
  c.circle({centre.x + size * 0.05f, centre.y - size * 0.2f}, size * 0.55f, colour);
  c.circle({centre.x + size * 0.6f, centre.y + size * 0.02f}, size * 0.38f, colour);
}

void drawTree(Canvas& c, Point foot, float height, Colour crown, Colour trunk) {
  // The trunk reaches 0.45 of the height and the crown starts at about 0.32, so painting the crown
  // second hides the trunk's end.
  c.rect(foot.x - height * 0.05f, foot.y - height * 0.45f, foot.x + height * 0.05f, foot.y, trunk);
  c.circle({foot.x, foot.y - height * 0.62f}, height * 0.3f, crown);
  c.circle({foot.x - height * 0.17f, foot.y - height * 0.5f}, height * 0.22f, crown);
  c.circle({foot.x + height * 0.18f, foot.y - height * 0.52f}, height * 0.21f, crown);
  c.circle({foot.x - height * 0.05f, foot.y - height * 0.75f}, height * 0.16f, mix(crown, rgb(0xffffff), 0.15f));
}

void drawRoad(Canvas& c, float y0, float y1, Colour asphalt, Colour marking, Colour pavement) {
  const float w = static_cast<float>(c.width());
  const float h = y1 - y0;
  // The pavement lies above y0, so the caller must leave room there: a road from 600 to 720 starts
  // its pavement at 573.6.
  c.rect(0.0f, y0 - h * 0.22f, w, y0, pavement);
  c.rect(0.0f, y0 - h * 0.04f, w, y0, mix(pavement, rgb(0x000000), 0.25f));  // kerb
  c.rect(0.0f, y0, w, y1, asphalt);
  const float mid = y0 + h * 0.55f;
  for (float x = 20.0f; x < w; x += 120.0f) c.rect(x, mid - h * 0.025f, x + 60.0f, mid + h * 0.025f, marking);
}

void drawShelter(Canvas& c, Point foot, float height, Colour frame, Colour glass) {
  // `foot` is the lower left corner. With the sign, the whole takes about 1.61 heights across and
  // 1.41 upwards.
  const float w = height * 1.3f;
  c.rect(foot.x, foot.y - height, foot.x + w, foot.y - height * 0.92f, frame);             // roof
  c.rect(foot.x + w * 0.04f, foot.y - height * 0.92f, foot.x + w * 0.96f, foot.y - height * 0.1f, glass);
  c.rect(foot.x, foot.y - height * 0.92f, foot.x + w * 0.04f, foot.y, frame);              // posts
  c.rect(foot.x + w * 0.96f, foot.y - height * 0.92f, foot.x + w, foot.y, frame);
  c.rect(foot.x + w * 0.15f, foot.y - height * 0.32f, foot.x + w * 0.85f, foot.y - height * 0.26f, frame);  // bench
  // The stop sign on its pole.
  const float px = foot.x + w + height * 0.15f;
  c.rect(px - 3.0f, foot.y - height * 1.25f, px + 3.0f, foot.y, rgb(0x8a9099));
  c.circle({px, foot.y - height * 1.25f}, height * 0.16f, rgb(0x1f8a3a));
  c.ring({px, foot.y - height * 1.25f}, height * 0.16f, height * 0.125f, rgb(0xffffff));
}

void drawSun(Canvas& c, Point centre, float radius, Colour core, Colour halo) {
  // The wide and the narrow glow overlap, which makes the halo denser near the disc.
  c.glow(centre, radius * 5.0f, halo);
  c.glow(centre, radius * 2.2f, halo);
  c.circle(centre, radius, core);
}

}  // namespace busline::art
