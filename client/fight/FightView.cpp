/*
 * Looks up by name the controls the fight uses and gathers them in one FightView, so that other
 * code reads struct members instead of repeating names. A bare name is a screen; a dotted one is a
 * control within the screen named first. The result holds plain pointers and frees nothing.
 */
#include "FightView.h"

#include "platform/ScreenBuilder.h"
#include "platform/Screens.h"
#include "platform/ScrollPane.h"
#include "platform/TextField.h"

namespace fight {

FightView FightView::resolve(platform::Screens& s) {
  using platform::DisplayObject;
  using platform::Screen;
  using platform::TextField;
  FightView v;
  // A reference into v, as r and p are below, so what is written through it ends up in the struct
  // returned.
  BoardView& b = v.board;
  b.onfight = s.need<Screen>("onfight");
  for (int i = 0; i < 2; ++i) {
    // Indexes start at 0 and control names at 1: i = 0 fills turn[0] from onfight.turn1.
    const QString n = QString::number(i + 1);
    b.turn[i] = s.need<DisplayObject>("onfight.turn" + n);
    b.pimg[i] = s.need<DisplayObject>("onfight.pimg" + n);
    b.name[i] = s.need<TextField>("onfight.name" + n);
    b.glif[i] = s.need<TextField>("onfight.glif" + n);
    b.gaction[i] = s.need<TextField>("onfight.gaction" + n);
    b.time[i] = s.need<TextField>("onfight.time" + n);
    v.versus.pimg[i] = s.need<DisplayObject>("versus.pimg" + n);
  }
  b.greenl = s.need<DisplayObject>("onfight.greenl");
  b.bluel = s.need<DisplayObject>("onfight.bluel");
  b.okbtn = s.need<DisplayObject>("onfight.okbtn");
  b.skipbtn = s.need<DisplayObject>("onfight.skipbtn");
  b.reloadbtn = s.need<DisplayObject>("onfight.reloadbtn");
  b.killme = s.need<DisplayObject>("onfight.killme");
  b.mySP = s.need<platform::ScrollPane>("onfight.mySP");
  b.mySP2 = s.need<platform::ScrollPane>("onfight.mySP2");
  b.mySP3 = s.need<platform::ScrollPane>("onfight.mySP3");
  b.mySP4 = s.need<platform::ScrollPane>("onfight.mySP4");

  v.versus.versus = s.need<Screen>("versus");

  ResultsView& r = v.results;
  r.loose = s.need<Screen>("loose");
  r.victory = s.need<Screen>("victory");
  r.pitem = s.need<Screen>("pitem");
  r.looseVxp = s.need<TextField>("loose.vxp");
  r.vgold = s.need<TextField>("victory.vgold");
  r.vxp = s.need<TextField>("victory.vxp");
  r.looseBtn = s.need<DisplayObject>("loose.loose");
  r.victoryBtn = s.need<DisplayObject>("victory.victory");

  PlayerPopupView& p = v.popup;
  p.pdisp = s.need<Screen>("pdisp");
  p.exitbtn = s.need<DisplayObject>("pdisp.exitbtn");
  p.btnaddfriend = s.need<DisplayObject>("pdisp.btnaddfriend");
  // Each row holds the address of a popup member, so the loop below can assign the pointer itself.
  // A new text needs a row here, or its member stays null.
  const std::pair<TextField**, const char*> texts[] = {
      {&p.nameg, "nameg"},       {&p.race, "race"},   {&p.level, "level"},  {&p.str, "str"},
      {&p.gstr, "gstr"},         {&p.pint, "pint"},   {&p.pgint, "pgint"},  {&p.dex, "dex"},
      {&p.gdex, "gdex"},         {&p.wis, "wis"},     {&p.gwiz, "gwiz"},    {&p.paction, "paction"},
      {&p.pgaction, "pgaction"}, {&p.pcons, "pcons"}, {&p.pgcons, "pgcons"}};
  for (const auto& [field, name] : texts) *field = s.need<TextField>(QStringLiteral("pdisp.") + name);

  v.menub = s.need<Screen>("menub");
  return v;
}

}  // namespace fight
