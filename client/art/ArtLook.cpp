/*
 * Adapts the drawing functions of this namespace to the display layer's interface, so code holding
 * the reference can paint without knowing them. Most calls are forwarded unchanged; colour roles
 * are mapped to the palette or to fixed shades here. The object keeps no state.
 */
#include "ArtLook.h"

#include "Art.h"

namespace art {

namespace {

class ArtLook : public platform::Look {
 public:
  QPixmap picture(const QString& name, const QSizeF& size) const override { return art::picture(name, size); }
  QSize pictureSize(const QString& name, const QSizeF& size) const override { return pixelSize(name, size); }
  QFont font(int pixelSize, bool bold) const override { return copper(pixelSize, bold); }
  QColor colour(Colour colour) const override {
    switch (colour) {
      case Colour::Accent: return kGold;
      case Colour::AccentDark: return kGoldDark;
      case Colour::Field: return kParchment;
      case Colour::ButtonText: return kTextDark;
      case Colour::ButtonTextPressed: return QColor(0x4a, 0x30, 0x10);
      case Colour::ButtonBevel: return QColor(255, 246, 210, 170);
    }
    // Without a default label the compiler can warn about a role the switch lacks; such a value
    // gets dark text.
    return kTextDark;
  }
  void paintBackground(QPainter& p, const QRectF& r, const QString& style) const override {
    paintScreenBackground(p, r, style);
  }
  void paintPanel(QPainter& p, const QRectF& r, const QString& style, const QString& label) const override {
    // The namespace must be spelled out, or the call would find this member and recurse.
    art::paintPanel(p, r, style, label);
  }
  void paintButton(QPainter& p, const QRectF& r, bool pressed, bool selected) const override {
    art::paintButton(p, r, pressed, true, selected);
  }
  void paintSelectionHalo(QPainter& p, const QRectF& r) const override { art::paintSelectionHalo(p, r); }
};

}  // namespace

const platform::Look& look() {
  // Built on the first call and kept until exit, so the returned reference stays valid.
  static const ArtLook instance;
  return instance;
}

}  // namespace art
