/*
 * Looks up by name the controls the lesson points at, and owns the one running lesson. `start`
 * builds a Tuto, gives it `tutoQuit` as its exit action and then sets it going; `tutoQuit`
 * detaches it before destroying it. Between lessons `tuto_` is null, and `control` answers null.
 */
#include "Tutorial.h"

#include "Tuto.h"
#include "platform/Picture.h"
#include "platform/Screens.h"
#include "platform/ScrollPane.h"
#include "platform/TextField.h"

namespace tutorial {

TutorialView TutorialView::resolve(platform::Screens& s) {
  TutorialView v;
  v.onfight = s.need<platform::Screen>("onfight");
  v.victory = s.need<platform::Screen>("victory");
  v.bag = s.need<platform::Screen>("bag");
  v.pitem = s.need<platform::Screen>("pitem");
  v.glif1 = s.need<platform::DisplayObject>("onfight.glif1");
  v.gaction1 = s.need<platform::DisplayObject>("onfight.gaction1");
  v.glif2 = s.need<platform::DisplayObject>("onfight.glif2");
  v.name2 = s.need<platform::DisplayObject>("onfight.name2");
  v.mySP = s.need<platform::ScrollPane>("onfight.mySP");
  v.mySP2 = s.need<platform::ScrollPane>("onfight.mySP2");
  v.myLib = s.need<platform::ScrollPane>("bag.myLib");
  v.myBag = s.need<platform::ScrollPane>("bag.myBag");
  v.ehead = s.need<platform::DisplayObject>("bag.ehead");
  return v;
}

Tutorial::Tutorial(Context context) : c(std::move(context)) {}

// Defined here because destroying `tuto_` needs the complete Tuto, which the header only declares.
// `tuto_` comes after `c` in the class, so it goes first and its reference to `c` stays valid.
Tutorial::~Tutorial() = default;

void Tutorial::start() {
  // A second start replaces the running lesson.
  if (tuto_) tutoQuit();
  tuto_ = std::make_unique<Tuto>(c, [this] { tutoQuit(); });
  tuto_->start();
}

void Tutorial::tutoQuit() {
  if (!tuto_) return;
  tuto_->detach();
  tuto_.reset();
}

platform::DisplayObject* Tutorial::control(const QString& name) const {
  if (!tuto_) return nullptr;
  if (name == QLatin1String("overlay")) return tuto_->rectangle;
  if (name == QLatin1String("text")) return tuto_->libtxt;
  if (name == QLatin1String("exit")) return tuto_->tutoExit;
  return nullptr;
}

}  // namespace tutorial
