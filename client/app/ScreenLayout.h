#pragma once
// Where each screen goes on a given stage: centred, then scaled and moved by
// the per-device rules (iPad, wide 1280/1334, other).
#include <QSize>
#include <QSizeF>
#include <QString>

// The stage the screens are laid out on. The design stages (1334 x 750, 1280 x 720,
// 1280 x 800 and the iPad's 1024 x 768) are used as they are; any other screen gets the
// design stage nearest its proportions, which it then shows whole and centred, the
// backgrounds running on to its edges (so every control stays in view).
struct DesignStage {
  QSize size;
  bool iPad = false;  // laid out by the iPad's rules
};
// `screen` is the device's screen held in landscape; `iPad` whether the device is one.
DesignStage designStageFor(const QSize& screen, bool iPad);

struct ScreenPlacement {
  qreal scale = 1;
  qreal x = 0, y = 0;
};

struct PagePositions {
  int bagXnext = 0, bagXback = 0, bagXMnext = 0, bagXMback = 0;
};

class ScreenLayout {
 public:
  ScreenLayout(int stageWidth, int stageHeight, bool iPad);
  bool wide() const { return W_ == 1280 || W_ == 1334; }
  // Placement of a screen of the given designed size; may update the page positions.
  ScreenPlacement place(const QString& screen, const QSizeF& designed);
  const PagePositions& pages() const { return pages_; }

 private:
  int W_, H_;
  bool iPad_;
  PagePositions pages_;
};
