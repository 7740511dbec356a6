/*
 * Builds the achievements and leaderboard screens out of named UI elements. Both makers start with
 * screenCard, which creates the canvas, the full-screen shade, the card and the close button, and
 * then place their rows on the returned card. The elements are a snapshot of the data passed in:
 * nothing here updates them later, so the caller has to destroy the canvas and build again to show
 * new values. Closing runs through the ServiceScreen component on the shade.
 */
#include "platform/achievements/service_screens.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/ui_by_name.h"
#include "platform/achievements/service_screen.h"
#include "platform/object.h"
#include "platform/scene.h"

namespace busline::service_ui {

namespace {

// Above every game canvas, below the ad service's panels.
constexpr int kScreenCanvasOrder = 9000;
constexpr int kAlignMiddleLeft = 3;
constexpr int kAlignMiddleRight = 5;

const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kPale{0.78f, 0.84f, 0.95f, 1.0f};
const Color kGold{1.0f, 0.82f, 0.12f, 1.0f};
const Color kCard{0.06f, 0.10f, 0.22f, 1.0f};
const Color kLockedRow{0.14f, 0.18f, 0.30f, 1.0f};
const Color kUnlockedRow{0.16f, 0.36f, 0.20f, 1.0f};

using ads_ui::Placement;

Component* textAt(Scene& scene, GameObject& parent, const std::string& name, const std::string& value,
                  const Placement& place, int size, Color color, int alignment) {
  GameObject* object = ads_ui::element(scene, &parent, name, place);
  Component* text = ads_ui::addText(*object, value, size, color);
  ads_ui::setField(text, "alignment", alignment);
  return text;
}

// The shade that takes every touch, the card and its title, and the close button.
GameObject* screenCard(Scene& scene, GameObject*& canvas, const std::string& name, const std::string& title,
                       const std::string& subtitle) {
  // The canvas goes back through the reference parameter, since the caller returns it as the
  // handle for closing, while the return value is the card that the rows are added to.
  canvas = scene.createObject("GameServiceCanvas");
  ads_ui::setField(ads_ui::add(*canvas, "Canvas"), "sortingOrder", kScreenCanvasOrder);
  GameObject* shade = ads_ui::element(scene, canvas, name, {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}});
  ads_ui::addImage(*shade, {0.0f, 0.0f, 0.0f, 0.7f});
  // This component receives the close click. It has to exist before the button is made, because
  // the button is wired to it, by the method name that ServiceScreen::describe registers.
  auto* closer = shade->addComponent<ServiceScreen>();
  GameObject* card = ads_ui::element(scene, shade, "Card", {{0.5f, 0.5f}, {0.5f, 0.5f}, {1200.0f, 680.0f}});
  ads_ui::addImage(*card, kCard);
  textAt(scene, *card, "Title", title, {{0.0f, 1.0f}, {1.0f, 1.0f}, {-60.0f, 60.0f}, {0.0f, -44.0f}}, 44, kGold, 4);
  textAt(scene, *card, "Subtitle", subtitle, {{0.0f, 1.0f}, {1.0f, 1.0f}, {-60.0f, 36.0f}, {0.0f, -92.0f}}, 24,
         kPale, 4);
  GameObject* close = ads_ui::element(scene, card, "Close",
                                      {{1.0f, 1.0f}, {1.0f, 1.0f}, {72.0f, 72.0f}, {-14.0f, -14.0f}, {1.0f, 1.0f}});
  ads_ui::addImage(*close, {0.88f, 0.25f, 0.23f, 1.0f});
  Component* closeButton = closer ? ads_ui::addButton(*close, *closer, "CloseButtonClicked") : nullptr;
  // The back key closes the screen, and reaches nothing below it.
  ads_ui::setField(ads_ui::add(*shade, "BackAction"), "button", Value(Ref<Component>(closeButton)));
  textAt(scene, *close, "Label", "X", {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}}, 38, kWhite, 4);
  return card;
}

std::string stateText(const AchievementStatus& status) {
  // Only the first ten characters of the formatted time are shown here, as the state column is
  // narrow. The leaderboard's date column shows the whole text.
  if (status.unlocked()) return "Unlocked " + formatClockMinute(*status.unlockedAt).substr(0, 10);
  return percentText(status.percent);
}

// Lays the achievements out in two columns, filled left to right and then downwards. Even indexes
// go left and odd ones right, and index / 2 picks the line. Index 3 lands at x = 290 and y = 180 -
// 1 * 88 = 92. The columns are 580 apart for rows 560 wide, which leaves a gap of 20, so a new row
// width needs new x values too.
void achievementRow(Scene& scene, GameObject& card, const AchievementStatus& status, int index) {
  constexpr float kRowWidth = 560.0f, kRowHeight = 80.0f;
  const float x = index % 2 == 0 ? -290.0f : 290.0f;
  const float y = 180.0f - static_cast<float>(index / 2) * (kRowHeight + 8.0f);
  GameObject* row = ads_ui::element(scene, &card, "Achievement" + std::to_string(index + 1),
                                    {{0.5f, 0.5f}, {0.5f, 0.5f}, {kRowWidth, kRowHeight}, {x, y}});
  ads_ui::addImage(*row, status.unlocked() ? kUnlockedRow : kLockedRow);
  textAt(scene, *row, "Title", status.definition.title,
         {{0.0f, 0.5f}, {1.0f, 0.5f}, {-190.0f, 34.0f}, {-80.0f, 16.0f}}, 26, kWhite, kAlignMiddleLeft);
  textAt(scene, *row, "Description", status.definition.description,
         {{0.0f, 0.5f}, {1.0f, 0.5f}, {-190.0f, 30.0f}, {-80.0f, -18.0f}}, 18, kPale, kAlignMiddleLeft);
  // The unlocked text is longer than a percentage, so it gets the smaller size to fit the same
  // width.
  textAt(scene, *row, "State", stateText(status), {{1.0f, 0.5f}, {1.0f, 0.5f}, {170.0f, 34.0f}, {-100.0f, 14.0f}},
         status.unlocked() ? 20 : 26, status.unlocked() ? kGold : kWhite, kAlignMiddleRight);
  // The progress bar under the state: its fill is the share done.
  GameObject* bar = ads_ui::element(scene, row, "Progress",
                                    {{1.0f, 0.5f}, {1.0f, 0.5f}, {150.0f, 12.0f}, {-16.0f, -22.0f}, {1.0f, 0.5f}});
  ads_ui::addImage(*bar, {0.03f, 0.05f, 0.12f, 1.0f});
  // The fill stretches over this fraction of the bar, so 50 percent gives 0.5, or 75 of the bar's
  // 150 units. At 0 no fill element is made.
  const float share = static_cast<float>(std::clamp(status.percent, 0.0, 100.0) / 100.0);
  if (share > 0.0f) {
    GameObject* fill = ads_ui::element(scene, bar, "Fill",
                                       {{0.0f, 0.0f}, {share, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.5f}});
    ads_ui::addImage(*fill, kGold);
  }
}

// The leaderboard's columns, as left edge and width within a row of kScoreRowWidth.
constexpr float kScoreRowWidth = 900.0f;
// Left edges and widths are set by hand and must not overlap: the four columns cover 24 to 104,
// 120 to 360, 380 to 600 and 640 to 876 of the 900 units. The header and the score rows share
// them, which keeps titles and values in line.
struct Column {
  float left, width;
  int alignment;
};
constexpr Column kRankColumn{24.0f, 80.0f, kAlignMiddleLeft};
constexpr Column kPlayerColumn{120.0f, 240.0f, kAlignMiddleLeft};
constexpr Column kScoreColumn{380.0f, 220.0f, kAlignMiddleRight};
constexpr Column kDateColumn{640.0f, 236.0f, kAlignMiddleRight};

void cell(Scene& scene, GameObject& row, const char* name, const std::string& value, const Column& column, int size,
          Color color) {
  // Anchored to the row's left edge and stretched over its full height, so left and width alone
  // decide where the text sits.
  textAt(scene, row, name, value, {{0.0f, 0.0f}, {0.0f, 1.0f}, {column.width, 0.0f}, {column.left, 0.0f}, {0.0f, 0.5f}},
         size, color, column.alignment);
}

GameObject* scoreLine(Scene& scene, GameObject& card, const std::string& name, float y, Color background) {
  GameObject* row = ads_ui::element(scene, &card, name, {{0.5f, 0.5f}, {0.5f, 0.5f}, {kScoreRowWidth, 46.0f}, {0.0f, y}});
  ads_ui::addImage(*row, background);
  return row;
}

void scoreHeader(Scene& scene, GameObject& card, const std::string& boardTitle) {
  // The header uses the same row element as the scores, with a fully transparent background, so
  // its cells line up with theirs.
  GameObject* row = scoreLine(scene, card, "Header", 200.0f, {0.0f, 0.0f, 0.0f, 0.0f});
  cell(scene, *row, "Rank", "RANK", kRankColumn, 20, kPale);
  cell(scene, *row, "Player", "PLAYER", kPlayerColumn, 20, kPale);
  cell(scene, *row, "Score", boardTitle, kScoreColumn, 20, kPale);
  cell(scene, *row, "Date", "DATE", kDateColumn, 20, kPale);
}

void scoreRow(Scene& scene, GameObject& card, const std::string& player, const ScoreEntry& entry, int rank) {
  // Rank counts from 1. Rows are 46 high and 50 apart, so rank 1 sits at 150 and rank 10, the last
  // one the service asks for, at -300. Raising kLeaderboardRows would push rows further down the
  // card.
  const float y = 150.0f - static_cast<float>(rank - 1) * 50.0f;
  GameObject* row = scoreLine(scene, card, "Score" + std::to_string(rank), y, rank == 1 ? kUnlockedRow : kLockedRow);
  cell(scene, *row, "Rank", "#" + std::to_string(rank), kRankColumn, 26, rank == 1 ? kGold : kWhite);
  cell(scene, *row, "Player", player, kPlayerColumn, 26, kWhite);
  cell(scene, *row, "Score", groupedNumber(entry.score), kScoreColumn, 28, kGold);
  cell(scene, *row, "Date", formatClockMinute(entry.postedAt), kDateColumn, 22, kPale);
}

}  // namespace

GameObject* makeAchievementsScreen(Scene& scene, const std::vector<AchievementStatus>& achievements) {
  // Counts by unlock time, not by percent, the same test that colours the rows, so the subtitle
  // agrees with what they show.
  const auto unlocked = std::count_if(achievements.begin(), achievements.end(),
                                      [](const AchievementStatus& a) { return a.unlocked(); });
  GameObject* canvas = nullptr;
  GameObject* card = screenCard(scene, canvas, "AchievementsScreen", "Achievements",
                                std::to_string(unlocked) + " of " + std::to_string(achievements.size()) + " unlocked");
  for (size_t i = 0; i < achievements.size(); ++i) achievementRow(scene, *card, achievements[i], static_cast<int>(i));
  return canvas;
}

// The scores are drawn in the order given and ranked by position, so they must arrive sorted with
// the highest first, as bestScores returns them. An empty list still gets the header, with a
// message in place of rows.
GameObject* makeLeaderboardScreen(Scene& scene, const GameServiceCatalog& catalog,
                                  const std::vector<ScoreEntry>& scores) {
  GameObject* canvas = nullptr;
  GameObject* card = screenCard(scene, canvas, "LeaderboardScreen", "Leaderboard",
                                catalog.leaderboardTitle + ": your best scores");
  scoreHeader(scene, *card, "CASH EARNED");
  if (scores.empty()) {
    textAt(scene, *card, "Empty", "No scores yet. Finish a city level to post your career earnings.",
           {{0.5f, 0.5f}, {0.5f, 0.5f}, {900.0f, 80.0f}}, 28, kWhite, 4);
  }
  for (size_t i = 0; i < scores.size(); ++i) {
    scoreRow(scene, *card, catalog.playerName, scores[i], static_cast<int>(i) + 1);
  }
  return canvas;
}

// Commas go in from the right, so an insertion never shifts a position still to come. For 1234567
// the first goes in at 4, giving 1234,567, the next at 1, giving 1,234,567, and then at is -2 and
// the loop ends. With three digits at starts at 0, so 999 gets no leading comma. The sign is kept
// out of the digits, so -500 doesn't turn into "-,500".
std::string groupedNumber(std::int64_t value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
  return value < 0 ? "-" + digits : digits;
}

std::string percentText(double percent) {
  const int whole = static_cast<int>(std::floor(std::clamp(percent, 0.0, 100.0)));
  return std::to_string(whole) + "%";
}

}  // namespace busline::service_ui
