/*
 * Composes three 1280 by 720 pictures of the same car jump, differing in colours and weather. Each
 * draw function fills a Weather palette, paints sky and ground with drawScene, adds its backdrop,
 * calls drawTrackAndCar and finishes with whatever belongs in front. Positions are absolute
 * pixels, so the sizes listed in stuntPictures have to agree with them. Rain and snow come from
 * Dice with fixed seeds, which keeps the pictures repeatable.
 */
#include "menus/art/art_stunt_pictures.h"

#include <cmath>

#include "menus/art/art_scenery.h"

namespace busline::art {

namespace {

// The palettes below are filled by position, nine colours in this order, so moving a field
// silently recolours all three pictures.
struct Weather {
  Colour skyTop, skyBottom;
  Colour ground, groundEdge;
  Colour track, trackSide, stripe;
  Colour car, carTrim;
};

// A stunt car in side view, nose up as it leaves the ramp: `centre` is the middle of its body.
void drawJumpingCar(Canvas& c, Point centre, float length, float tilt, Colour body, Colour trim) {
  const float cs = std::cos(tilt);
  const float sn = std::sin(tilt);
  // Turns a point of the level car, with x towards the nose and y downwards, around its centre. A
  // positive tilt in radians raises the nose: for length 260 and tilt 0.22 the nose (130, 0) lands
  // about 127 right of the centre and 28 above it.
  const auto at = [&](float x, float y) { return Point{centre.x + x * cs + y * sn, centre.y - x * sn + y * cs}; };
  const float h = length * 0.16f;
  // Tilted boxes no longer have upright sides, so they are drawn as polygons from four turned
  // corners.
  const auto box = [&](float x0, float y0, float x1, float y1, Colour colour) {
    c.polygon({at(x0, y0), at(x1, y0), at(x1, y1), at(x0, y1)}, colour);
  };
  box(-length * 0.5f, -h * 0.5f, length * 0.5f, h * 0.5f, body);               // body
  box(-length * 0.22f, -h * 1.35f, length * 0.2f, -h * 0.5f, rgb(0x1e2a36));  // cabin
  box(-length * 0.17f, -h * 1.2f, length * 0.15f, -h * 0.62f, rgb(0x8fb8e8, 0.8f));  // windows
  box(-length * 0.5f, -h * 0.12f, length * 0.5f, h * 0.05f, trim);             // side stripe
  box(length * 0.44f, -h * 0.35f, length * 0.5f, -h * 0.1f, rgb(0xfff3c4));    // headlight
  for (float x : {-length * 0.32f, length * 0.3f}) {
    // A circle looks the same at any tilt, so only its centre is turned.
    const Point wheel = at(x, h * 0.55f);
    c.circle(wheel, h * 0.62f, rgb(0x15181d));
    c.circle(wheel, h * 0.3f, rgb(0x9aa0a6));
  }
  // Speed lines behind it.
  for (int i = 0; i < 4; ++i) {
    // The lines sit at -0.9, -0.3, 0.3 and 0.9 of h and end alternately at 0.95 and 1.05 lengths
    // behind the centre, so their tails look ragged.
    const float y = -h * 0.9f + static_cast<float>(i) * h * 0.6f;
    c.line(at(-length * 0.62f, y), at(-length * (0.95f + 0.1f * static_cast<float>(i % 2)), y), h * 0.12f,
           rgb(0xffffff, 0.55f));
  }
}

// The elevated track: a deck with a ramp on the left, a gap, and a landing deck on the right.
void drawTrack(Canvas& c, const Weather& w, float deckY) {
  // The ramp climbs 120 between x 330 and 470, and the landing deck starts at 900, 40 above the
  // take-off deck. For deckY 470 the lip is at 350 and the landing at 430.
  const float thick = 34.0f;
  // Take-off deck and its ramp.
  c.polygon({{-10.0f, deckY}, {330.0f, deckY}, {470.0f, deckY - 120.0f}, {470.0f, deckY - 120.0f + thick},
             {330.0f, deckY + thick}, {-10.0f, deckY + thick}},
            w.track);
  c.polygon({{-10.0f, deckY + thick}, {330.0f, deckY + thick}, {470.0f, deckY - 120.0f + thick},
             {470.0f, deckY - 96.0f + thick}, {330.0f, deckY + thick + 24.0f}, {-10.0f, deckY + thick + 24.0f}},
            w.trackSide);
  // The dashes start at 20, 90, 160 and 230, so the last ends at 264, clear of the ramp's foot.
  for (float x = 20.0f; x < 300.0f; x += 70.0f) c.rect(x, deckY + 12.0f, x + 34.0f, deckY + 20.0f, w.stripe);
  // Landing deck.
  c.polygon({{900.0f, deckY - 40.0f}, {1290.0f, deckY - 40.0f}, {1290.0f, deckY - 6.0f}, {900.0f, deckY - 6.0f}},
            w.track);
  c.rect(900.0f, deckY - 6.0f, 1290.0f, deckY + 18.0f, w.trackSide);
  for (float x = 930.0f; x < 1280.0f; x += 70.0f) c.rect(x, deckY - 28.0f, x + 34.0f, deckY - 20.0f, w.stripe);
  // Pillars down to the ground.
  for (float x : {60.0f, 250.0f, 960.0f, 1160.0f}) c.rect(x, deckY + 20.0f, x + 26.0f, 760.0f, w.trackSide);
  // Chevrons on the ramp's face, red and white.
  for (int i = 0; i < 4; ++i) {
    const float x = 345.0f + static_cast<float>(i) * 30.0f;
    // Follows the ramp's slope of 120 over 140: at x 375 the surface is about 38.6 above deckY.
    // Each stroke rises 12 over 14, the same slope, and so runs parallel to the surface 6 pixels
    // beneath it.
    const float y = deckY - (x - 330.0f) * 120.0f / 140.0f;
    c.line({x, y + 6.0f}, {x + 14.0f, y - 6.0f}, 7.0f, i % 2 ? rgb(0xffffff) : rgb(0xe63946));
  }
}

void drawScene(Canvas& c, const Weather& w) {
  c.verticalGradient(0.0f, 0.0f, 1280.0f, 520.0f, w.skyTop, w.skyBottom);
  c.rect(0.0f, 520.0f, 1280.0f, 720.0f, w.ground);
  // The band straddles the line at 520 to cover the seam between sky and ground.
  c.rect(0.0f, 516.0f, 1280.0f, 528.0f, w.groundEdge);
}

void drawTrackAndCar(Canvas& c, const Weather& w) {
  // The car's centre at x 650 hangs over the gap from 470 to 900. Sharing these numbers keeps the
  // jump identical in every weather.
  drawTrack(c, w, 470.0f);
  drawJumpingCar(c, {650.0f, 250.0f}, 260.0f, 0.22f, w.car, w.carTrim);
}

void drawSunny(Canvas& c, const Fonts& /*f*/) {
  const Weather w{rgb(0x2f86d6), rgb(0xbfe6ff), rgb(0xe9c46a), rgb(0xd4a84f), rgb(0x5d6775), rgb(0x3e4652),
                  rgb(0xffd21f), rgb(0xe63946), rgb(0x1d1d1d)};
  drawScene(c, w);
  drawSun(c, {1080.0f, 120.0f}, 70.0f, rgb(0xfff3c4), rgb(0xffe08a, 0.5f));
  drawCloud(c, {260.0f, 110.0f}, 80.0f, rgb(0xffffff, 0.95f));
  drawCloud(c, {780.0f, 80.0f}, 60.0f, rgb(0xffffff, 0.9f));
  // The bay has to follow drawScene, whose sky it covers, and precede the track, whose pillars
  // stand in front of it.
  c.rect(0.0f, 470.0f, 1280.0f, 520.0f, rgb(0x2a9dd8));  // the bay behind the beach
  for (float x = 30.0f; x < 1280.0f; x += 160.0f) c.line({x, 492.0f}, {x + 60.0f, 492.0f}, 4.0f, rgb(0xffffff, 0.6f));
  drawTrackAndCar(c, w);
  drawTree(c, {820.0f, 660.0f}, 120.0f, rgb(0x3aa655), rgb(0x6b4423));
}

void drawRainy(Canvas& c, const Fonts& /*f*/) {
  const Weather w{rgb(0x1b2333), rgb(0x56657d), rgb(0x2f4a3a), rgb(0x24382d), rgb(0x4a5260), rgb(0x2e343d),
                  rgb(0xdfe6f0), rgb(0x3a86ff), rgb(0xf1f1f1)};
  drawScene(c, w);
  // std::fmod keeps the sign of x, so the first cloud, at -40, gets height 20; those at 140 and
  // 320 get 60 and 100. This staggers the row without random numbers.
  for (float x = -40.0f; x < 1320.0f; x += 180.0f) drawCloud(c, {x, 60.0f + std::fmod(x, 70.0f)}, 110.0f, rgb(0x3b4556));
  drawTrackAndCar(c, w);
  // Puddles that mirror the sky, then the rain over everything.
  for (float x : {120.0f, 560.0f, 1010.0f}) c.ellipse({x, 640.0f}, {110.0f, 14.0f}, rgb(0x8aa0bf, 0.5f));
  Dice dice(7);
  for (int i = 0; i < 260; ++i) {
    // Streaks run down and to the right, so starting some beyond the top and left sides lets rain
    // enter there too. The braces fix the order of the two draws, x before y.
    const Point top{dice.between(-40.0f, 1280.0f), dice.between(-20.0f, 720.0f)};
    c.line(top, {top.x + 10.0f, top.y + 34.0f}, 2.2f, rgb(0xcfdcf0, 0.55f));
  }
}

void drawSnow(Canvas& c, const Fonts& /*f*/) {
  const Weather w{rgb(0x7fa7cf), rgb(0xe3eef8), rgb(0xf4f8fc), rgb(0xd6e2ee), rgb(0x6c7a89), rgb(0x4b5563),
                  rgb(0xe63946), rgb(0x2a9d8f), rgb(0x111111)};
  drawScene(c, w);
  c.polygon({{-60.0f, 520.0f}, {240.0f, 190.0f}, {520.0f, 520.0f}}, rgb(0xa9bdd3));
  // The cap shares the mountain's peak and roughly follows its slopes, while the inner points give
  // the snow a jagged lower edge.
  c.polygon({{150.0f, 290.0f}, {240.0f, 190.0f}, {330.0f, 290.0f}, {280.0f, 270.0f}, {240.0f, 300.0f}, {200.0f, 275.0f}},
            rgb(0xffffff));
  c.polygon({{700.0f, 520.0f}, {1040.0f, 150.0f}, {1380.0f, 520.0f}}, rgb(0x98afc8));
  c.polygon({{940.0f, 260.0f}, {1040.0f, 150.0f}, {1140.0f, 260.0f}, {1090.0f, 240.0f}, {1040.0f, 275.0f}, {990.0f, 245.0f}},
            rgb(0xffffff));
  for (float x : {80.0f, 140.0f, 1200.0f}) {
    c.polygon({{x - 34.0f, 560.0f}, {x, 450.0f}, {x + 34.0f, 560.0f}}, rgb(0x1f5c45));
    // At this height the tree is only about 11 wide to each side and the snow 20, so it overhangs
    // the branches.
    c.polygon({{x - 20.0f, 486.0f}, {x, 450.0f}, {x + 20.0f, 486.0f}}, rgb(0xffffff, 0.9f));
  }
  drawTrackAndCar(c, w);
  Dice dice(11);
  for (int i = 0; i < 180; ++i) {
    c.circle({dice.between(0.0f, 1280.0f), dice.between(0.0f, 720.0f)}, dice.between(2.5f, 6.0f), rgb(0xffffff, 0.85f));
  }
}

}  // namespace

std::vector<Picture> stuntPictures() {
  return {
      {"stunt_sunny", 1280, 720, drawSunny},
      {"stunt_rainy", 1280, 720, drawRainy},
      {"stunt_snow", 1280, 720, drawSnow},
  };
}

}  // namespace busline::art
