/*
 * Paints the menu pictures and the driving control icons, and lists them for a caller to render.
 * menuPictures ties a name and a pixel size to a painter that takes a canvas and the fonts.
 * Painters work from back to front, because a later shape covers an earlier one, and share helpers
 * for lettering, day skies, city layers, outlined strokes and raised faces. Their coordinates are
 * largely fixed, so a size in the list and the numbers in its painter must change together.
 */
#include "menus/art/art_pictures.h"

#include <cmath>

#include "menus/art/art_scenery.h"
#include "menus/art/art_stunt_pictures.h"

namespace busline::art {

namespace {

constexpr float kPi = 3.14159265f;

// The shadow grows with the lettering: size 150 puts it 6 right and 9 down.
TextStyle heading(float size, Colour fill, float outline, Colour outlineColour) {
  TextStyle s;
  s.size = size;
  s.colour = fill;
  s.outline = outline;
  s.outlineColour = outlineColour;
  s.shadowOffset = {size * 0.04f, size * 0.06f};
  return s;
}

// The game's name as its title lettering: yellow on a thick blue outline.
void drawWordmark(Canvas& c, const Fonts& f, Point baseline, float size) {
  // Outline and spacing are fractions of the size, so the lettering keeps its look at each scale:
  // 150 gives an outline of 11.25 and a spacing of 3.
  TextStyle s = heading(size, rgb(0xffd21f), size * 0.075f, rgb(0x0d2c6b));
  s.letterSpacing = size * 0.02f;
  drawText(c, f.bold, "BUSLINE", baseline, s);
  // A lighter top half on the letters, like a printed highlight.
  TextStyle shine = s;
  // The second pass repeats the letters without outline or shadow; otherwise those would be
  // painted again over the finished yellow fill.
  shine.outline = 0.0f;
  shine.shadowOffset = {0.0f, 0.0f};
  shine.colour = rgb(0xfff2a0, 0.45f);
  drawText(c, f.bold, "BUSLINE", {baseline.x, baseline.y - size * 0.02f}, shine);
}

void drawRibbon(Canvas& c, const Fonts& f, Point centre, const std::string& text, float size) {
  // The width is estimated from the number of bytes in the text, not measured. "CITY BUS DRIVER"
  // has 15, so at size 32 the band is 345.6 + 38.4 = 384 wide. Text with multi-byte characters
  // would get a band that is too long.
  const float w = size * static_cast<float>(text.size()) * 0.72f + size * 1.2f;
  const float h = size * 1.55f;
  // The tails hang a fifth of the band's height below it, and the fifth corner dents the outer
  // edge inward to form the notch.
  c.polygon({{centre.x - w / 2 - h * 0.4f, centre.y - h * 0.3f}, {centre.x - w / 2, centre.y - h * 0.3f},
             {centre.x - w / 2, centre.y + h * 0.7f}, {centre.x - w / 2 - h * 0.4f, centre.y + h * 0.7f},
             {centre.x - w / 2 - h * 0.15f, centre.y + h * 0.2f}},
            rgb(0x9c1420));
  c.polygon({{centre.x + w / 2 + h * 0.4f, centre.y - h * 0.3f}, {centre.x + w / 2, centre.y - h * 0.3f},
             {centre.x + w / 2, centre.y + h * 0.7f}, {centre.x + w / 2 + h * 0.4f, centre.y + h * 0.7f},
             {centre.x + w / 2 + h * 0.15f, centre.y + h * 0.2f}},
            rgb(0x9c1420));
  c.roundedRect(centre.x - w / 2, centre.y - h / 2, centre.x + w / 2, centre.y + h / 2, h * 0.15f, rgb(0xe02a35));
  TextStyle s;
  s.size = size;
  s.colour = rgb(0xffffff);
  s.letterSpacing = size * 0.12f;
  drawText(c, f.bold, text, {centre.x, centre.y + size * 0.36f}, s);
}

// --- the maker's logo ---------------------------------------------------------------

void drawLogo(Canvas& c, const Fonts& f) {
  c.clear(rgb(0x0b1530));
  c.glow({640.0f, 300.0f}, 700.0f, rgb(0x23407a, 0.9f));
  const Point centre{640.0f, 285.0f};
  c.circle(centre, 150.0f, rgb(0x10204a));
  // Sunrise over a road running to the horizon, inside a gold ring.
  c.clipToDisc(centre, 150.0f);
  // The boxes inside the clip may overrun the disc, which spans x 490 to 790, because the clip
  // trims them.
  c.verticalGradient(480.0f, 140.0f, 800.0f, 300.0f, rgb(0xff8a2a), rgb(0xffe08a));
  c.glow({centre.x, centre.y + 10.0f}, 140.0f, rgb(0xfff6d0, 0.6f));
  c.circle({centre.x, centre.y + 10.0f}, 62.0f, rgb(0xfff3c4));
  // The ground starts at the sun's centre, y 295, and hides its lower half, so it has to follow
  // the sun.
  c.rect(480.0f, centre.y + 10.0f, 800.0f, 460.0f, rgb(0x1a2a52));
  c.polygon({{centre.x - 10.0f, centre.y + 10.0f}, {centre.x + 10.0f, centre.y + 10.0f}, {centre.x + 150.0f, centre.y + 160.0f},
             {centre.x - 150.0f, centre.y + 160.0f}},
            rgb(0x3a4558));
  // Squaring t spaces the lane dashes in perspective: the first runs from y 296.5 to 301, the
  // fourth from about 382 to 406. The fifth starts near 439, below the disc's lowest point at 435,
  // so the clip removes it.
  for (float t = 0.1f; t < 1.0f; t += 0.22f) {
    const float y0 = centre.y + 10.0f + 150.0f * t * t;
    const float y1 = centre.y + 10.0f + 150.0f * (t + 0.1f) * (t + 0.1f);
    c.polygon({{centre.x - 1.0f - 7.0f * t, y0}, {centre.x + 1.0f + 7.0f * t, y0}, {centre.x + 1.5f + 7.0f * (t + 0.1f), y1},
               {centre.x - 1.5f - 7.0f * (t + 0.1f), y1}},
              rgb(0xffd66b));
  }
  // The ring reaches 158 from the centre, beyond the 150 of the clip, so the clip must be lifted
  // first. Its inner radius of 146 then covers the edge of the disc.
  c.clearClip();
  c.ring(centre, 158.0f, 146.0f, rgb(0xf4c542));
  c.glow(centre, 260.0f, rgb(0xf4c542, 0.12f));

  TextStyle name = heading(84.0f, rgb(0xffffff), 0.0f, rgb(0x000000));
  name.letterSpacing = 14.0f;
  drawText(c, f.bold, "BRIGHTWAY", {640.0f, 560.0f}, name);
  TextStyle games;
  games.size = 34.0f;
  games.colour = rgb(0xf4c542);
  games.letterSpacing = 22.0f;
  drawText(c, f.bold, "GAMES", {640.0f, 612.0f}, games);
  // The two rules mirror each other about x 640 and leave a gap of 220 for the word between them,
  // so a longer word needs them moved.
  c.rect(430.0f, 598.0f, 530.0f, 601.0f, rgb(0xf4c542));
  c.rect(750.0f, 598.0f, 850.0f, 601.0f, rgb(0xf4c542));
}

// The title lettering alone, on nothing, for the main menu.
void drawWordmarkPicture(Canvas& c, const Fonts& f) {
  // The canvas is not cleared, so everything around the lettering stays transparent. 450 is the
  // middle of its 900 pixel width.
  drawWordmark(c, f, {450.0f, 170.0f}, 150.0f);
  drawRibbon(c, f, {450.0f, 236.0f}, "CITY BUS DRIVER", 32.0f);
}

// --- city backdrops ---------------------------------------------------------------------

void daySky(Canvas& c, float horizon) {
  const float w = static_cast<float>(c.width());
  c.verticalGradient(0, 0, w, horizon, rgb(0x3d8fe0), rgb(0xbfe3ff));
  // Continues the sky's lowest colour to the bottom edge, so that a gap between the ground layers
  // shows pale sky and not a transparent hole.
  c.rect(0, horizon, w, static_cast<float>(c.height()), rgb(0xbfe3ff));
}

void cityLayers(Canvas& c, float ground, Colour far, Colour near, Colour nearWindow, float windowChance, std::uint32_t seed) {
  // The far row goes first so that the near one overlaps it. It gets its own colour for the
  // windows and a chance of 0, which leaves it plain.
  drawSkyline(c, ground, {far, far, 0.0f, 140.0f, 330.0f, 70.0f, 150.0f}, seed);
  // A shifted seed keeps the near row from repeating the far row's random choices.
  drawSkyline(c, ground, {near, nearWindow, windowChance, 90.0f, 230.0f, 60.0f, 120.0f}, seed + 7);
}

void drawTitle(Canvas& c, const Fonts& f) {
  daySky(c, 560.0f);
  drawSun(c, {1140.0f, 110.0f}, 55.0f, rgb(0xfff6cf), rgb(0xfff0a8, 0.35f));
  drawCloud(c, {220.0f, 120.0f}, 70.0f, rgb(0xffffff, 0.9f));
  drawCloud(c, {830.0f, 80.0f}, 50.0f, rgb(0xffffff, 0.8f));
  cityLayers(c, 560.0f, rgb(0x9db9d6), rgb(0x5a7595), rgb(0xcfe4f7), 0.35f, 11);
  // Gives five trees, at x 40, 300, 560, 820 and 1080, placed 30 pixels above the top of the road.
  for (float x = 40.0f; x < 1280.0f; x += 260.0f) drawTree(c, {x, 560.0f}, 110.0f, rgb(0x2f8a3e), rgb(0x5a3a22));
  drawRoad(c, 590.0f, 720.0f, rgb(0x3b3f46), rgb(0xf2f2f2), rgb(0xb9b2a6));
  BusLook bus;
  drawBus(c, {360.0f, 690.0f}, 760.0f, bus);
  // The lettering comes last so that neither the skyline nor the bus can cover it.
  drawWordmark(c, f, {640.0f, 215.0f}, 150.0f);
  drawRibbon(c, f, {640.0f, 285.0f}, "CITY BUS DRIVER", 34.0f);
}

void drawSplash(Canvas& c, const Fonts& f) {
  // Dawn over a road that runs to the city on the horizon.
  c.verticalGradient(0, 0, 1280.0f, 392.0f, rgb(0x1d2b5c), rgb(0xff9a5a));
  // The disc reaches down to y 470, but the skyline and the ground painted next cover what lies
  // below the horizon.
  drawSun(c, {640.0f, 380.0f}, 90.0f, rgb(0xffe6a3), rgb(0xffb066, 0.4f));
  drawSkyline(c, 390.0f, {rgb(0x3a2f55), rgb(0xffcf7a), 0.25f, 40.0f, 150.0f, 30.0f, 80.0f}, 23);
  // Starts 2 pixels above the end of the sky, so no transparent seam can open at the horizon.
  c.verticalGradient(0, 390.0f, 1280.0f, 720.0f, rgb(0x4b3f3a), rgb(0x2a2c31));
  c.polygon({{620.0f, 390.0f}, {660.0f, 390.0f}, {1180.0f, 720.0f}, {100.0f, 720.0f}}, rgb(0x3a3c42));
  // The same perspective spacing as in the logo: six dashes, the first about 4 pixels high and the
  // last about 41, each wider at its lower edge.
  for (float t = 0.05f; t < 1.0f; t += 0.16f) {
    const float y0 = 390.0f + 330.0f * t * t;
    const float y1 = 390.0f + 330.0f * (t + 0.07f) * (t + 0.07f);
    c.polygon({{638.0f - 14.0f * t, y0}, {642.0f + 14.0f * t, y0}, {642.0f + 14.0f * (t + 0.07f), y1},
               {638.0f - 14.0f * (t + 0.07f), y1}},
              rgb(0xffd24a));
  }
  // The edge lines lie within the road's outline and widen from 6 pixels at the horizon to 30 at
  // the bottom, which matches the road's own perspective.
  c.polygon({{100.0f, 720.0f}, {620.0f, 390.0f}, {626.0f, 390.0f}, {130.0f, 720.0f}}, rgb(0xeeeeee));
  c.polygon({{1150.0f, 720.0f}, {654.0f, 390.0f}, {660.0f, 390.0f}, {1180.0f, 720.0f}}, rgb(0xeeeeee));
  drawWordmark(c, f, {640.0f, 200.0f}, 130.0f);
}

void drawMorningStop(Canvas& c, const Fonts& /*f*/) {
  daySky(c, 520.0f);
  drawSun(c, {180.0f, 120.0f}, 50.0f, rgb(0xfffbe0), rgb(0xfff3b0, 0.3f));
  drawCloud(c, {620.0f, 110.0f}, 60.0f, rgb(0xffffff, 0.9f));
  drawCloud(c, {1080.0f, 170.0f}, 45.0f, rgb(0xffffff, 0.85f));
  // The city's ground line lies 20 pixels below the horizon, so the buildings overlap the flat
  // strip of sky under the gradient.
  cityLayers(c, 540.0f, rgb(0xa8c3de), rgb(0x6d86a3), rgb(0xdcebf8), 0.3f, 31);
  drawRoad(c, 580.0f, 720.0f, rgb(0x3d4148), rgb(0xf2f2f2), rgb(0xc4bcae));
  drawShelter(c, {820.0f, 566.0f}, 120.0f, rgb(0x2e3b4e), rgb(0xbfe0f5, 0.5f));
  for (float x : {60.0f, 700.0f, 1200.0f}) drawTree(c, {x, 566.0f}, 130.0f, rgb(0x3c9a47), rgb(0x5a3a22));
  BusLook bus;
  bus.body = rgb(0xe23b2e);
  bus.stripe = rgb(0xffffff);
  drawBus(c, {120.0f, 690.0f}, 640.0f, bus);
}

void drawSunsetBridge(Canvas& c, const Fonts& /*f*/) {
  c.verticalGradient(0, 0, 1280.0f, 472.0f, rgb(0x3b2a6b), rgb(0xff8c4a));
  // The sun would reach y 500; the river, painted later from 470 down, hides its lower part.
  drawSun(c, {930.0f, 420.0f}, 80.0f, rgb(0xffd88a), rgb(0xff9a5a, 0.35f));
  drawSkyline(c, 470.0f, {rgb(0x5b3b6e), rgb(0xffc070), 0.2f, 60.0f, 220.0f, 40.0f, 100.0f}, 41);
  c.verticalGradient(0, 470.0f, 1280.0f, 720.0f, rgb(0xc46a5a), rgb(0x3a2a50));  // the river
  // The reflection is a stack of translucent bars centred on the sun's x of 930. Each is 12 pixels
  // wider than the one above, from 100 at y 490 to 256 at y 698. Moving the sun means moving these
  // too.
  for (int i = 0; i < 14; ++i) {
    const float y = 490.0f + static_cast<float>(i) * 16.0f;
    c.rect(880.0f - static_cast<float>(i) * 6.0f, y, 980.0f + static_cast<float>(i) * 6.0f, y + 4.0f, rgb(0xffd88a, 0.35f));
  }
  // The bridge: towers, cables and the deck.
  const Colour steel = rgb(0x26183a);
  for (float tx : {300.0f, 980.0f}) {
    c.rect(tx - 16.0f, 250.0f, tx + 16.0f, 600.0f, steel);
    c.rect(tx - 30.0f, 300.0f, tx + 30.0f, 312.0f, steel);
  }
  for (int i = 0; i <= 40; ++i) {
    const float t = static_cast<float>(i) / 40.0f;
    const float x = 300.0f + 680.0f * t;
    // A parabola through the tower tops: y is 250 at both ends and 510 in the middle, as y grows
    // downward. The middle hanger is therefore the shortest, running from 510 to 560.
    const float sag = 250.0f + 260.0f * (1.0f - std::pow(2.0f * t - 1.0f, 2.0f));
    c.rect(x - 1.5f, sag, x + 1.5f, 560.0f, steel);
    // The last hanger has no next point, so 41 hangers share 40 cable pieces. The round ends of
    // line close the joints between the pieces.
    if (i < 40) {
      const float t2 = static_cast<float>(i + 1) / 40.0f;
      c.line({x, sag}, {300.0f + 680.0f * t2, 250.0f + 260.0f * (1.0f - std::pow(2.0f * t2 - 1.0f, 2.0f))}, 6.0f, steel);
    }
  }
  c.line({0.0f, 330.0f}, {300.0f, 250.0f}, 6.0f, steel);
  c.line({980.0f, 250.0f}, {1280.0f, 330.0f}, 6.0f, steel);
  c.rect(0.0f, 560.0f, 1280.0f, 600.0f, steel);
  // This lighter kerb covers the lowest 8 pixels of the hangers. The bus is placed at its top
  // edge, y 552, so both values belong together.
  c.rect(0.0f, 552.0f, 1280.0f, 560.0f, rgb(0x4a3560));
  BusLook bus;
  bus.body = rgb(0x1f6fd1);
  bus.stripe = rgb(0xffd21f);
  bus.doubleDeck = true;
  drawBus(c, {420.0f, 552.0f}, 420.0f, bus);
}

void drawNightCity(Canvas& c, const Fonts& /*f*/) {
  c.verticalGradient(0, 0, 1280.0f, 520.0f, rgb(0x050a1e), rgb(0x1b2c5a));
  // A fixed seed, so the stars do not depend on the time or on an earlier picture.
  Dice stars(5);
  for (int i = 0; i < 90; ++i) c.circle({stars.between(0, 1280), stars.between(0, 330)}, stars.between(0.8f, 2.0f), rgb(0xffffff, stars.between(0.4f, 0.9f)));
  c.glow({1050.0f, 120.0f}, 160.0f, rgb(0xd8e4ff, 0.25f));
  c.circle({1050.0f, 120.0f}, 46.0f, rgb(0xf1f4ff));
  // The crescent is made by covering the moon's upper right with a disc close to the sky's colour
  // at that height. A change to the sky gradient or to the moon's height needs this colour
  // adjusted, or the disc will show.
  c.circle({1068.0f, 108.0f}, 40.0f, rgb(0x0b1430));  // crescent
  drawSkyline(c, 560.0f, {rgb(0x121b38), rgb(0x2a3a6a), 0.4f, 150.0f, 360.0f, 70.0f, 150.0f}, 51);
  drawSkyline(c, 560.0f, {rgb(0x1a2446), rgb(0xffd27a), 0.45f, 90.0f, 250.0f, 60.0f, 120.0f}, 57);
  drawRoad(c, 590.0f, 720.0f, rgb(0x1d1f26), rgb(0xb8b8b8), rgb(0x3a3d48));
  // Four lamps, at x 90, 390, 690 and 990. The glow goes over the pole and arm, and the bulb goes
  // over the glow to stay bright.
  for (float x = 90.0f; x < 1280.0f; x += 300.0f) {  // street lamps
    c.rect(x - 3.0f, 420.0f, x + 3.0f, 576.0f, rgb(0x3a3d48));
    c.rect(x - 3.0f, 420.0f, x + 30.0f, 426.0f, rgb(0x3a3d48));
    c.glow({x + 28.0f, 430.0f}, 90.0f, rgb(0xffd88a, 0.35f));
    c.circle({x + 28.0f, 430.0f}, 7.0f, rgb(0xfff2c8));
  }
  BusLook bus;
  bus.body = rgb(0x1fa463);
  bus.stripe = rgb(0xf2f2f2);
  bus.lit = true;
  drawBus(c, {250.0f, 695.0f}, 700.0f, bus);
}

void drawCountryRoad(Canvas& c, const Fonts& /*f*/) {
  daySky(c, 430.0f);
  drawCloud(c, {300.0f, 130.0f}, 80.0f, rgb(0xffffff, 0.95f));
  drawCloud(c, {950.0f, 90.0f}, 60.0f, rgb(0xffffff, 0.9f));
  auto hill = [&c](float baseY, float amplitude, float phase, Colour colour) {
    std::vector<Point> shape{{0.0f, 720.0f}};
    for (int i = 0; i <= 64; ++i) {
      const float x = 1280.0f * static_cast<float>(i) / 64.0f;
      // Subtracting raises the crest, since y grows downward: the first hill swings between y 370
      // and 490. The factor 2.2 fits 1.1 waves into the width, and `phase` shifts the crest so
      // that the three ridges do not line up.
      shape.emplace_back(x, baseY - amplitude * std::sin(x / 1280.0f * 2.2f * kPi + phase));
    }
    // Together with the first point this closes the shape along the bottom edge, so each hill is
    // filled down to y 720 and covers the one behind it.
    shape.emplace_back(1280.0f, 720.0f);
    c.polygon(shape, colour);
  };
  hill(430.0f, 60.0f, 0.3f, rgb(0x8cc4a0));
  hill(470.0f, 50.0f, 2.0f, rgb(0x5fae5a));
  hill(520.0f, 30.0f, 4.0f, rgb(0x4a9a43));
  Dice dice(61);
  for (int i = 0; i < 9; ++i) {
    const float x = dice.between(0.0f, 1280.0f);
    drawTree(c, {x, 560.0f + dice.between(-10.0f, 10.0f)}, dice.between(70.0f, 120.0f), rgb(0x2d7a34), rgb(0x5a3a22));
  }
  // The meadow hides the hills from y 580 down, and the trees are placed above it, between 550 and
  // 570. The road then covers the middle of the meadow.
  c.rect(0.0f, 580.0f, 1280.0f, 720.0f, rgb(0x5fa84f));
  c.rect(0.0f, 600.0f, 1280.0f, 700.0f, rgb(0x4a4d52));
  // The last of the eleven dashes starts at x 1220 and ends exactly at the right edge.
  for (float x = 20.0f; x < 1280.0f; x += 120.0f) c.rect(x, 646.0f, x + 60.0f, 652.0f, rgb(0xf2f2f2));
  BusLook bus;
  bus.body = rgb(0xf2f2f2);
  bus.stripe = rgb(0xe23b2e);
  bus.skirt = rgb(0x31343a);
  // Only the three colours are carried over from `bus`; the flags are given as false here,
  // whatever their defaults are.
  drawBus(c, {980.0f, 690.0f}, 680.0f, BusLook{bus.body, bus.stripe, bus.skirt, false, false, false});
}

// --- icons ---------------------------------------------------------------------------------

void drawLock(Canvas& c, const Fonts& /*f*/) {
  // The shackle is a whole ring whose lower half disappears under the body. The two bars continue
  // its sides, x 64 to 88 and 168 to 192, down to y 130, below the body's top edge at 120, so no
  // gap shows.
  c.ring({128.0f, 104.0f}, 64.0f, 40.0f, rgb(0xb9c0c8));
  c.rect(64.0f, 104.0f, 88.0f, 130.0f, rgb(0xb9c0c8));
  c.rect(168.0f, 104.0f, 192.0f, 130.0f, rgb(0xb9c0c8));
  // The larger dark shape goes first and remains visible as a rim, 4 pixels at the sides and 6 at
  // the bottom.
  c.roundedRect(40.0f, 120.0f, 216.0f, 236.0f, 22.0f, rgb(0x8a5a00));
  c.roundedRect(44.0f, 122.0f, 212.0f, 230.0f, 20.0f, rgb(0xf4b400));
  c.roundedRect(44.0f, 122.0f, 212.0f, 160.0f, 18.0f, rgb(0xffd54f));
  c.circle({128.0f, 168.0f}, 16.0f, rgb(0x4a3200));
  c.polygon({{120.0f, 172.0f}, {136.0f, 172.0f}, {142.0f, 206.0f}, {114.0f, 206.0f}}, rgb(0x4a3200));
}

void drawCoin(Canvas& c, const Fonts& f) {
  // The dark disc has the same radius but sits 8 pixels lower, so it shows only as the coin's
  // thickness along the bottom.
  c.circle({128.0f, 132.0f}, 110.0f, rgb(0xa86a00));
  c.circle({128.0f, 124.0f}, 110.0f, rgb(0xf6b300));
  c.circle({128.0f, 124.0f}, 88.0f, rgb(0xffd23f));
  c.ring({128.0f, 124.0f}, 88.0f, 80.0f, rgb(0xe89c00));
  TextStyle s;
  s.size = 130.0f;
  s.colour = rgb(0xc67c00);
  drawText(c, f.bold, "$", {128.0f, 170.0f}, s);
  c.ellipse({92.0f, 78.0f}, {26.0f, 14.0f}, rgb(0xffffff, 0.45f));
}

void drawVideo(Canvas& c, const Fonts& /*f*/) {
  c.roundedRect(16.0f, 56.0f, 176.0f, 200.0f, 26.0f, rgb(0xffffff));
  c.polygon({{184.0f, 128.0f}, {244.0f, 76.0f}, {244.0f, 180.0f}}, rgb(0xffffff));
  // The play triangle is painted over the white body, with its centre of area at x 94 and y 128,
  // close to the body's middle at 96 and 128.
  c.polygon({{74.0f, 92.0f}, {74.0f, 164.0f}, {134.0f, 128.0f}}, rgb(0xe0262f));
}

void drawArrow(Canvas& c, const Fonts& /*f*/) {
  // A chevron pointing right; the UI turns it for the left arrow.
  c.line({88.0f, 48.0f}, {176.0f, 128.0f}, 44.0f, rgb(0x0d2c6b));
  // Both dark strokes must come before either white one; otherwise the second dark stroke would
  // cut across the first white one at the tip. Widths of 44 and 30 leave an outline of 7 on each
  // side.
  c.line({176.0f, 128.0f}, {88.0f, 208.0f}, 44.0f, rgb(0x0d2c6b));
  c.line({88.0f, 48.0f}, {176.0f, 128.0f}, 30.0f, rgb(0xffffff));
  c.line({176.0f, 128.0f}, {88.0f, 208.0f}, 30.0f, rgb(0xffffff));
}

void drawBack(Canvas& c, const Fonts& /*f*/) {
  c.line({60.0f, 128.0f}, {200.0f, 128.0f}, 34.0f, rgb(0xffffff));
  c.line({60.0f, 128.0f}, {120.0f, 68.0f}, 34.0f, rgb(0xffffff));
  c.line({60.0f, 128.0f}, {120.0f, 188.0f}, 34.0f, rgb(0xffffff));
}

void drawStar(Canvas& c, const Fonts& /*f*/) {
  std::vector<Point> star;
  for (int i = 0; i < 10; ++i) {
    // Ten corners, 36 degrees apart, start straight up. The even ones lie 118 from the centre and
    // the odd ones 50, which makes five points, the first at (128, 18).
    const float angle = -kPi / 2.0f + static_cast<float>(i) * kPi / 5.0f;
    const float r = i % 2 == 0 ? 118.0f : 50.0f;
    star.emplace_back(128.0f + r * std::cos(angle), 136.0f + r * std::sin(angle));
  }
  c.polygon(star, rgb(0xf6b300));
  // Shrinks the star about its own centre, so the darker first one shows as a rim. The top point
  // moves from y 18 to about 44.
  for (auto& p : star) p = Point(128.0f, 136.0f) + (p - Point(128.0f, 136.0f)) * 0.78f;
  c.polygon(star, rgb(0xffd54f));
}

// --- driving control icons: white on a tinted face, with the menus' dark outline ---------

const Colour kIconInk = rgb(0x0d2c6b);

// A stroke with the outline under it, as the menus' arrow is drawn.
void outlinedLine(Canvas& c, Point a, Point b, float width) {
  // Each call paints ink and then white, so it suits strokes that stay apart. A second stroke
  // crossing the first would put its outline over the white.
  c.line(a, b, width + 14.0f, kIconInk);
  c.line(a, b, width, rgb(0xffffff));
}

// An arc of strokes from angle `from` to `to` (radians, 0 = right, clockwise on screen).
void arc(Canvas& c, Point centre, float radius, float from, float to, float width, Colour colour) {
  // Short straight strokes stand in for the curve, and their round ends hide the joints. They
  // overlap there, so `colour` should be opaque; a translucent one would show a darker spot at
  // each joint.
  const int steps = 24;
  for (int i = 0; i < steps; ++i) {
    const float a0 = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
    const float a1 = from + (to - from) * static_cast<float>(i + 1) / static_cast<float>(steps);
    c.line(centre + Point(std::cos(a0), std::sin(a0)) * radius, centre + Point(std::cos(a1), std::sin(a1)) * radius,
           width, colour);
  }
}

void drawPedal(Canvas& c, float x0, float x1) {
  // The ink shape is 7 pixels larger on every side than the white one over it, which leaves an
  // even outline.
  c.roundedRect(x0 - 7.0f, 28.0f, x1 + 7.0f, 228.0f, 30.0f, kIconInk);
  c.roundedRect(x0, 35.0f, x1, 221.0f, 24.0f, rgb(0xffffff));
  // Gives four ribs, at y 70, 106, 142 and 178; the last ends at 192, inside the face that reaches
  // to 221.
  for (float y = 70.0f; y < 200.0f; y += 36.0f) c.roundedRect(x0 + 18.0f, y, x1 - 18.0f, y + 14.0f, 7.0f, kIconInk);
}

// The accelerator: a tall ribbed pedal.
void drawPedalGo(Canvas& c, const Fonts& /*f*/) { drawPedal(c, 76.0f, 180.0f); }

// The brake: a wider, lower pedal.
void drawPedalBrake(Canvas& c, const Fonts& /*f*/) {
  c.roundedRect(41.0f, 72.0f, 215.0f, 212.0f, 30.0f, kIconInk);
  c.roundedRect(48.0f, 79.0f, 208.0f, 205.0f, 24.0f, rgb(0xffffff));
  // Three ribs fit this lower face, at y 106, 140 and 174.
  for (float y = 106.0f; y < 190.0f; y += 34.0f) c.roundedRect(70.0f, y, 186.0f, y + 14.0f, 7.0f, kIconInk);
}

void drawPause(Canvas& c, const Fonts& /*f*/) {
  // With the outline each bar is 54 wide, so the pair spans 69 to 123 and 133 to 187 and keeps a
  // gap of 10.
  outlinedLine(c, {96.0f, 64.0f}, {96.0f, 192.0f}, 40.0f);
  outlinedLine(c, {160.0f, 64.0f}, {160.0f, 192.0f}, 40.0f);
}

// A circular arrow: start again here.
void drawReset(Canvas& c, const Fonts& /*f*/) {
  const Point centre{128.0f, 136.0f};
  // Sweeps 306 degrees clockwise from the upper right to the upper left, which leaves a 54 degree
  // gap centred at the top.
  arc(c, centre, 76.0f, -kPi * 0.35f, kPi * 1.35f, 46.0f, kIconInk);
  arc(c, centre, 76.0f, -kPi * 0.35f, kPi * 1.35f, 32.0f, rgb(0xffffff));
  // The head is anchored at the arc's starting angle, about (162.5, 68.3). A change to that angle
  // must be made in both arcs and here.
  const Point tip = centre + Point(std::cos(-kPi * 0.35f), std::sin(-kPi * 0.35f)) * 76.0f;
  c.polygon({tip + Point(-8.0f, -52.0f), tip + Point(52.0f, 8.0f), tip + Point(-30.0f, 30.0f)}, kIconInk);
  // The dark head has just covered the end of the white arc; this smaller white one joins it to
  // the arc again.
  c.polygon({tip + Point(-4.0f, -36.0f), tip + Point(36.0f, 6.0f), tip + Point(-20.0f, 20.0f)}, rgb(0xffffff));
}

void drawCamera(Canvas& c, const Fonts& /*f*/) {
  // Both dark shapes come before both white ones. The white parts overlap between y 85 and 100, so
  // the hump merges with the body and no dark line runs between them.
  c.roundedRect(88.0f, 58.0f, 168.0f, 100.0f, 12.0f, kIconInk);
  c.roundedRect(30.0f, 78.0f, 226.0f, 206.0f, 28.0f, kIconInk);
  c.roundedRect(96.0f, 65.0f, 160.0f, 100.0f, 8.0f, rgb(0xffffff));
  c.roundedRect(37.0f, 85.0f, 219.0f, 199.0f, 22.0f, rgb(0xffffff));
  c.circle({128.0f, 142.0f}, 46.0f, kIconInk);
  c.circle({128.0f, 142.0f}, 30.0f, rgb(0x8fd3ff));
  c.circle({116.0f, 130.0f}, 9.0f, rgb(0xffffff));
}

void drawHorn(Canvas& c, const Fonts& /*f*/) {
  c.polygon({{34.0f, 100.0f}, {80.0f, 100.0f}, {150.0f, 52.0f}, {150.0f, 204.0f}, {80.0f, 156.0f}, {34.0f, 156.0f}},
            kIconInk);
  // The same outline drawn again with its corners pulled inward, so the dark shape remains as a
  // border.
  c.polygon({{44.0f, 110.0f}, {84.0f, 110.0f}, {140.0f, 72.0f}, {140.0f, 184.0f}, {84.0f, 146.0f}, {44.0f, 146.0f}},
            rgb(0xffffff));
  for (int i = 0; i < 2; ++i) {
    // The sound waves have radii 40 and 72. With strokes 24 wide the dark bands end at 52 and
    // begin again at 60, so they stay 8 pixels apart.
    const float r = 40.0f + 32.0f * static_cast<float>(i);
    arc(c, {150.0f, 128.0f}, r, -kPi * 0.3f, kPi * 0.3f, 24.0f, kIconInk);
    arc(c, {150.0f, 128.0f}, r, -kPi * 0.3f, kPi * 0.3f, 12.0f, rgb(0xffffff));
  }
}

// --- control faces (white, tinted by the UI) ---------------------------------------------

// A raised rounded face: light top, a darker lip along the bottom edge.
void drawFace(Canvas& c, float radius) {
  const float w = static_cast<float>(c.width());
  const float h = static_cast<float>(c.height());
  // For the 512 by 144 button the lip is 14.4 pixels high: the light face stops that far above the
  // grey one's lower edge.
  const float lip = h * 0.1f;
  c.roundedRect(2.0f, 2.0f, w - 2.0f, h - 2.0f, radius, rgb(0x8c8c8c));
  c.roundedRect(2.0f, 2.0f, w - 2.0f, h - 2.0f - lip, radius, rgb(0xffffff), rgb(0xdadada));
}

void drawButtonFace(Canvas& c, const Fonts& /*f*/) { drawFace(c, 36.0f); }

void drawRoundFace(Canvas& c, const Fonts& /*f*/) {
  c.circle({128.0f, 128.0f}, 124.0f, rgb(0x8c8c8c));
  // 6 pixels smaller and 6 higher: both discs touch y 4 at the top, while the lower edges are at
  // 240 and 252, so the grey lip shows mostly at the bottom.
  c.circle({128.0f, 122.0f}, 118.0f, rgb(0xffffff));
  c.glow({128.0f, 190.0f}, 120.0f, rgb(0xd0d0d0, 0.5f));
}

void drawPanelFace(Canvas& c, const Fonts& /*f*/) {
  const float w = static_cast<float>(c.width());
  const float h = static_cast<float>(c.height());
  c.roundedRect(0.0f, 0.0f, w, h, 48.0f, rgb(0xb0b0b0));
  // An inset of 8 with a smaller corner radius leaves a grey border around the light panel.
  c.roundedRect(8.0f, 8.0f, w - 8.0f, h - 8.0f, 42.0f, rgb(0xffffff), rgb(0xe4e4e4));
}

void drawSpinner(Canvas& c, const Fonts& /*f*/) {
  for (int i = 0; i < 12; ++i) {
    const float angle = static_cast<float>(i) * kPi / 6.0f;
    // Angle 0 points up and grows clockwise, because y runs downward: spoke 3 points right.
    const Point dir{std::sin(angle), -std::cos(angle)};
    c.line(Point(128.0f) + dir * 70.0f, Point(128.0f) + dir * 110.0f, 26.0f,
           rgb(0xffffff, 0.2f + 0.8f * static_cast<float>(i) / 11.0f));
  }
}

// The buses the reward calendar gives, in their garage colours (body, trim),
// side on over a soft ground shadow, on a clear background.
struct RewardBus {
  // The name under which menuPictures lists the painted bus.
  const char* picture;
  int body;
  int trim;
};
// Each row becomes one 320 by 180 picture, so another bus needs only a new row here and no painter
// of its own.
constexpr RewardBus kRewardBuses[] = {
    {"reward_bus2", 0xe8e4d8, 0x2f6db5}, {"reward_bus3", 0xd8412f, 0xf3efe6}, {"reward_bus4", 0x2f8f5b, 0xf3efe6},
    {"reward_bus5", 0x2b5fa8, 0xe6e9ee}, {"reward_bus6", 0xf08a24, 0x33302c},
};

void drawRewardBus(Canvas& c, const RewardBus& bus) {
  // The shadow must go before the bus, which then covers its upper part. It is centred on x 160,
  // the middle of the canvas.
  c.ellipse({160.0f, 150.0f}, {140.0f, 12.0f}, rgb(0x000000, 0.25f));
  drawBus(c, {35.0f, 152.0f}, 250.0f, BusLook{rgb(bus.body), rgb(bus.trim), rgb(0x2b2f36), false, false, true});
}

}  // namespace

// Builds the list without painting anything; the work happens when a caller runs a picture's
// painter. The fixed pictures come first, then the reward buses, then the stunt pictures.
std::vector<Picture> menuPictures() {
  std::vector<Picture> rewardBuses;
  for (const RewardBus& bus : kRewardBuses) {
    // The row is captured by value, so the stored painter keeps its own copy and does not refer to
    // the loop variable.
    rewardBuses.push_back({bus.picture, 320, 180, [bus](Canvas& c, const Fonts&) { drawRewardBus(c, bus); }});
  }
  std::vector<Picture> pictures{
      {"logo", 1280, 720, drawLogo},
      {"title", 1280, 720, drawTitle},
      {"splash", 1280, 720, drawSplash},
      {"wordmark", 900, 300, drawWordmarkPicture},
      {"menu1", 1280, 720, drawMorningStop},
      {"menu2", 1280, 720, drawSunsetBridge},
      {"menu3", 1280, 720, drawNightCity},
      {"menu4", 1280, 720, drawCountryRoad},
      {"lock", 256, 256, drawLock},
      {"coin", 256, 256, drawCoin},
      {"video", 256, 256, drawVideo},
      {"arrow", 256, 256, drawArrow},
      {"back", 256, 256, drawBack},
      {"star", 256, 256, drawStar},
      {"button", 512, 144, drawButtonFace},
      {"round", 256, 256, drawRoundFace},
      {"panel", 1024, 640, drawPanelFace},
      {"spinner", 256, 256, drawSpinner},
      {"pedal_go", 256, 256, drawPedalGo},
      {"pedal_brake", 256, 256, drawPedalBrake},
      {"pause", 256, 256, drawPause},
      {"reset", 256, 256, drawReset},
      {"camera", 256, 256, drawCamera},
      {"horn", 256, 256, drawHorn},
  };
  pictures.insert(pictures.end(), rewardBuses.begin(), rewardBuses.end());
  for (Picture& stunt : stuntPictures()) pictures.push_back(std::move(stunt));
  return pictures;
}

}  // namespace busline::art
