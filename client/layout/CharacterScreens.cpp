// Character creation (sex, race, alignment) and the avatar gallery.
#include "LayoutKit.h"

namespace layout::kit {

namespace {

// One option of a choice screen. `button` is the control name of its button, and `emblem` serves
// twice: as the medallion's picture and, with "pic" added, as its control name, so emblems must
// differ within a screen.
struct Choice {
  const char* button;
  Text label;
  const char* emblem;
};

// A row of medallions with a button under each, centred on the 1400-wide design.
ScreenDesign choiceScreen(const QString& name, Text title, const QString& step, const std::vector<Choice>& choices) {
  ScreenDesign d;
  d.name = name;
  d.size = QSizeF(1400, 800);
  // A backdrop past the design's edges: an iPad shows these screens scaled down, with room around.
  d.controls.push_back(panel("backdrop", QRectF(-200, -200, 1800, 1200), "bg:ink"));
  d.controls.push_back(heading("titletxt", QRectF(300, 90, 800, 76), title, 60, Center));
  d.controls.push_back(text("steptxt", QRectF(500, 640, 400, 40), step, 28, kParchmentText, Center));
  const qreal pitch = choices.size() > 3 ? 250 : 280;
  // Half of the total spread goes to each side of the middle, 700. Four choices at pitch 250 start
  // at 700 - 375 = 325 and end at 1075; two at pitch 280 stand at 560 and 840.
  const qreal first = 700 - pitch * (choices.size() - 1) / 2.0;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    // The shared centre of a medallion, 200 wide, and its button, 220 wide; the narrower pitch of
    // 250 still leaves 30 between buttons.
    const qreal cx = first + pitch * i;
    d.controls.push_back(
        picture(QString(choices[i].emblem) + "pic", QRectF(cx - 100, 220, 200, 200), choices[i].emblem));
    d.controls.push_back(button(choices[i].button, QRectF(cx - 110, 450, 220, 76), choices[i].label, 32));
  }
  return d;
}

}  // namespace

ScreenDesign chse() {
  return choiceScreen("chse", Text::WhoAreYou, "1 / 3",
                      {{"manbtn", Text::Man, "man"}, {"womanbtn", Text::Woman, "woman"}});
}

// The one screen here with more than three choices, and so the one that uses the narrower pitch.
ScreenDesign chra() {
  return choiceScreen("chra", Text::ChooseRace, "2 / 3",
                      {{"humanbtn", Text::Human, "human"},
                       {"elfbtn", Text::Elf, "elf"},
                       {"dwarfbtn", Text::Dwarf, "dwarf"},
                       {"hobbitbtn", Text::Hobbit, "hobbit"}});
}

ScreenDesign chal() {
  return choiceScreen(
      "chal", Text::ChoosePath, "3 / 3",
      {{"goodbtn", Text::Good, "good"}, {"neutralbtn", Text::Neutral, "neutral"}, {"evilbtn", Text::Evil, "evil"}});
}

ScreenDesign avatar() {
  ScreenDesign d;
  d.name = "avatar";
  d.size = QSizeF(1400, 800);
  d.background = "ink";
  d.controls.push_back(text("avatartxt", QRectF(300, 70, 800, 76), Text::ChooseAvatar, 56, kGoldText, Center, true));
  d.controls.push_back(panel("avatarframe", QRectF(540, 170, 320, 320), "slot"));
  // Inset by 10 on each side of the 320-wide frame, so the frame's border stays visible around the
  // avatar. Move or resize the two together.
  d.controls.push_back(area("avatarimg", QRectF(550, 180, 300, 300)));
  d.controls.push_back(iconButton("avatarleft", QRectF(400, 280, 100, 100), "arrowleft"));
  d.controls.push_back(iconButton("avatarright", QRectF(900, 280, 100, 100), "arrowright"));
  // The two buttons span 440..690 and 710..960, which centres the pair on 700, under the frame.
  d.controls.push_back(button("avatarok", QRectF(440, 530, 250, 80), Text::Choose, 32));
  d.controls.push_back(button("avatarexit", QRectF(710, 530, 250, 80), Text::Back, 32));
  return d;
}

}  // namespace layout::kit
