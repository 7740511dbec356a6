/*
 * Keeps the full data of quads, texts and clips in a list for each kind, and a short tag per
 * drawing or clip call in one shared list, so a test can check both the details and how the calls
 * interleave.
 */
#pragma once
// A 2D layer that draws nothing and keeps what it was asked to draw, in order.

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/ui_painter.h"

namespace busline::test {

class RecordingPainter final : public render::UiPainter {
 public:
  explicit RecordingPainter(render::CanvasScale canvas = {}) : canvas_(canvas) {}

  render::CanvasScale canvas() const override { return canvas_; }
  // Ids count up from 1 with every request, so asking twice for the same name gives two ids;
  // textureNames[id - 1] is the name behind an id.
  render::TextureId texture(std::string_view name) override {
    textureNames.emplace_back(name);
    return static_cast<render::TextureId>(textureNames.size());
  }
  void drawQuad(const render::UiQuad& quad) override {
    quads.push_back(quad);
    order.push_back("quad");
  }
  void drawText(const render::UiText& text) override {
    texts.push_back(text);
    order.push_back("text " + text.text);
  }
  // All text measures as zero, so positions worked out from text size collapse to their starting
  // point.
  glm::vec2 measureText(std::string_view, float, float) override { return {0.0f, 0.0f}; }
  void pushClip(glm::vec4 rect) override {
    clips.push_back(rect);
    order.push_back("clip");
  }
  // clips is a history and not a stack, so its entries stay; order shows where each clip ended.
  void popClip() override { order.push_back("unclip"); }

  std::vector<render::UiQuad> quads;
  std::vector<render::UiText> texts;
  std::vector<glm::vec4> clips;
  std::vector<std::string> textureNames;
  std::vector<std::string> order;

 private:
  render::CanvasScale canvas_;
};

}  // namespace busline::test
