#pragma once
// Where each screen goes on a given stage: centred, then scaled and moved by
// the per-device rules (iPad, wide 1280/1334, other).
#include <QSizeF>
#include <QString>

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
