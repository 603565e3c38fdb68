/*
 * Picks the design stage for a device, then places screens on it by name. place() centres a screen
 * at its first scale, and some names then get corrections for wide or iPad stages. Placing bag or
 * market on those stages also fills pages_, so pages() holds zeros for them until then.
 */
#include "ScreenLayout.h"

#include <cmath>

DesignStage designStageFor(const QSize& screen, bool iPad) {
  if (iPad) return {QSize(1024, 768), true};
  for (const QSize named : {QSize(1334, 750), QSize(1280, 720), QSize(1280, 800)})
    if (screen == named) return {named, false};
  // 1280 x 720 is left out: it has the proportions of 1334 x 750, the stage the game is drawn for.
  const DesignStage candidates[] = {{QSize(1334, 750), false}, {QSize(1280, 800), false}, {QSize(1024, 768), true}};
  const auto ratio = [](const QSize& s) { return double(s.width()) / std::max(1, s.height()); };
  const DesignStage* best = &candidates[0];
  // The logarithm weighs too wide and too narrow by the same factor alike, and a tie keeps the
  // earlier candidate. A 2000 x 900 screen (2.22) gets 1334 x 750 (1.78).
  for (const DesignStage& c : candidates)
    if (std::abs(std::log(ratio(c.size) / ratio(screen))) < std::abs(std::log(ratio(best->size) / ratio(screen))))
      best = &c;
  return *best;
}

ScreenLayout::ScreenLayout(int stageWidth, int stageHeight, bool iPad) : W_(stageWidth), H_(stageHeight), iPad_(iPad) {}

ScreenPlacement ScreenLayout::place(const QString& name, const QSizeF& designed) {
  ScreenPlacement p;
  // Scale before centring.
  if (iPad_ && name == "chra")
    p.scale = 0.9;
  else if (iPad_ && (name == "chal" || name == "friends"))
    p.scale = 0.8;
  else if (wide() && name == "onfight")
    p.scale = 1.02;

  // The overhang at the scale chosen so far; scales set further down don't change it. An onfight
  // 1334 wide on a 1334 stage gives 26.68, so x starts at -13.34.
  const qreal dx = designed.width() * p.scale - W_;
  const qreal dy = designed.height() * p.scale - H_;
  p.x = -dx / 2;
  p.y = -dy / 2;

  if (name == "onfight") {
    if (wide())
      p.y += 90;
    else if (iPad_) {
      p.scale = 0.77;
      p.x += 170;
    }
  } else if (name == "bag") {
    if (wide()) {
      p.scale = 1.01;
      p.x = -dx / 3;
      p.y -= 30;
      // Needs the p.x set just above: with W_ 1334 and p.x 0 this is -647.
      pages_.bagXnext = int(-W_ / 2.0 + p.x + 20);
      pages_.bagXback = int(p.x);
    } else if (iPad_) {
      p.scale = 0.825;
      p.x = -dx / 10;
      p.y += 30;
      pages_.bagXnext = int(-W_ / 2.4 - p.x);
      pages_.bagXback = int(p.x);
    }
  } else if (name == "market") {
    if (wide()) {
      p.scale = 1;
      p.x = 0;
      p.y -= 180;
      pages_.bagXMnext = -W_;
      pages_.bagXMback = 0;
    } else if (iPad_) {
      p.scale = 0.8;
      p.x = 200;
      p.y += 100;
      pages_.bagXMnext = int(-W_ / 2.0 - 170);
      pages_.bagXMback = 200;
    }
  } else if (name == "pdisp" && iPad_) {
    p.scale = 0.75;
    p.x = 170;
    p.y = 10;
  } else if (name == "guilds" && iPad_) {
    p.scale = 0.8;
    p.x = 120;
  }
  return p;
}
