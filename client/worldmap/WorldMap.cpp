/*
 * Runs the map from opening to fight: goworld hides the menu, startRestart builds the scene and
 * asks for the road, and the reply fills pb and allpoints, from which the dots and the curve are
 * made. A press on the green dot posts a fight request, whose reply either enters the game or
 * shows a refusal. While that request is pending, inm is 1 and blocks both dragging and a second
 * request. Every way out goes through destroyWorldmap, which also runs before each opening.
 */
#include "WorldMap.h"

#include "art/Art.h"
#include "layout/Durations.h"
#include "layout/Layers.h"
#include "net/ApiClient.h"
#include "platform/Drawing.h"
#include "platform/Json.h"
#include "platform/Picture.h"
#include "platform/Screens.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "state/DeviceFacts.h"
#include "state/NewPlayer.h"
#include "text/Trad.h"
#include "ui/BusyIndicators.h"
#include "ui/Dialogs.h"

#include <QCursor>

namespace worldmap {

using platform::DisplayObject;
using platform::Picture;

namespace {

constexpr double kTension = 0.5, kAngleFactor = 0.75;
constexpr double kGreenDotSide = 100;
constexpr double kExitSide = 96;

}  // namespace

WorldMapView WorldMapView::resolve(platform::Screens& s) {
  WorldMapView v;
  v.menub = s.need<platform::Screen>("menub");
  v.onfight = s.need<platform::Screen>("onfight");
  return v;
}

WorldMap::WorldMap(Context context) : c(std::move(context)) {}

// Deletes at once, where destroyWorldmap defers; after a teardown both pointers are null and the
// deletes do nothing.
WorldMap::~WorldMap() {
  delete containerMap.data();
  delete btnExit.data();
}

void WorldMap::goworld() {
  platform::setShown(c.view.menub, false);
  startRestart();
}

void WorldMap::startRestart() {
  initWorldmap();
  // The picture is drawn at the size it is shown, then shrunk back by the enlargement the
  // container gives it: on screen it is a bitmap drawn one to one.
  const double side = MapFrame::kPictureSide * frame.ratio();
  // With a 1334 x 750 reference area the ratio is 0.75, so side is 750 and shown 2250; the
  // picture's scale of 1/3 and the container's 3 then cancel out. Rounding keeps the bitmap's size
  // whole.
  const double shown = std::round(side * MapFrame::kScale);
  // The sea the picture fades into, under it over the whole draggable square.
  auto* sea =
      new platform::RectShape(QSizeF(MapFrame::kExtent, MapFrame::kExtent) / MapFrame::kScale, art::kOpenSea, "sea");
  containerMap->addChild(sea);
  bitmap = new Picture(art::picture("worldmap", QSizeF(shown, shown)), "bitmap");
  bitmap->setScaleXY(side / shown, side / shown);
  bitmap->setBitmapCached(true);
  containerMap->addChild(bitmap);
  containerMap->setPos(frame.mdx, 0);
  containerMap->setScaleXY(MapFrame::kScale, MapFrame::kScale);
  getWorldmap();
}

void WorldMap::initWorldmap() {
  // Reopening must remove the previous scene first, or two maps would lie on the stage.
  destroyWorldmap();
  frame = MapFrame::of(c.device);
  ++opening_;
  containerMap = new DisplayObject("worldmap");
  containerMap->setZValue(layers::kWorldMap);
  containerMap->setPos(0, 0);
  // Presses anywhere on the draggable square reach it, dots and picture included.
  containerMap->setSize(QSizeF(MapFrame::kExtent, MapFrame::kExtent) / MapFrame::kScale);
  c.stage.root()->addChild(containerMap);
  pb.clear();
  d.clear();
  allpoints.clear();
  // A fight that was accepted leaves inm at 1 and destroyWorldmap does not reset it; without this
  // the next map could neither be dragged nor start a fight.
  inm = 0;
  oldx = oldy = 0;
  containerMap->addPressHandler([this](platform::PointerEvent& e) { onMouseDown(e); });
  containerMap->addMoveHandler([this](platform::PointerEvent& e) { move(e); });

  btnExit = new Picture(art::picture("ExitBtn", QSizeF(kExitSide, kExitSide)), "exit");
  btnExit->setPos(frame.exitButtonPos());
  btnExit->setZValue(layers::kWorldMapExit);
  btnExit->setCursor(Qt::PointingHandCursor);
  btnExit->addPressHandler([this](platform::PointerEvent&) { exitDo(); });
  c.stage.root()->addChild(btnExit);
}

void WorldMap::getWorldmap() {
  const int opening = opening_;
  c.api.call(
      "/worldmaps/?id=me", "GET", nullptr,
      [this, opening](const QByteArray& body) {
        if (opening == opening_) onGetWorldMapComplete(body);
      },
      "getWorldmap");
}

void WorldMap::onGetWorldMapComplete(const QByteArray& body) {
  // Leaving the map does not advance opening_, so a reply arriving after that passes the number
  // check and is stopped here by the null container. Existing curves mean the road is already
  // drawn.
  if (!containerMap || curves) return;
  const Road road = readRoad(body);
  if (!road.readable) return;
  curves = new platform::Drawing("curves");
  containerMap->addChild(curves);
  // Undoes the container's enlargement, so that dot positions count in stage pixels, the unit
  // frame.scrollTarget works in.
  curves->setScaleXY(1 / MapFrame::kScale, 1 / MapFrame::kScale);
  curves->setBitmapCached(true);
  for (const RoadPoint& p : road.retained) {
    pb.push_back(p.at);
    allpoints.push_back(p);
  }
  makeDots();
  drawCurves();
  // The last dot is the next fight, or the last one walked when all are done. makeDots must have
  // filled d by now; an empty road leaves the map where it is.
  if (!d.empty()) scrollTo(*d.back());
  if (road.allDone()) c.dialogs.message({c.trad.text(Text::AllFightsDone), {{c.trad.text(Text::OK), nullptr}}});
}

void WorldMap::makeDots() {
  for (std::size_t j = 0; j < allpoints.size(); ++j) {
    const bool done = allpoints[j].done;
    const QString clip = done ? "RedDot" : "GreenDot";
    // A done fight's dot keeps its own size.
    auto* dot = new Picture(done ? art::picture(clip) : art::picture(clip, QSizeF(kGreenDotSide, kGreenDotSide)));
    dot->setObjectName(clip);
    const QSizeF size = dot->ownSize();
    // Centres the dot on its point: a 100 x 100 dot for the point (400, 300) goes to (350, 250).
    dot->setPos(allpoints[j].at - QPointF(size.width() / 2, size.height() / 2));
    dot->setCursor(Qt::PointingHandCursor);
    dot->setBitmapCached(true);
    // Names count from 1 and double as the fight's id: onMouseDown turns the name back into the
    // number it passes to CreateFight.
    dot->setName(QString::number(j + 1));
    curves->addChild(dot);
    d.push_back(dot);
    // At most one dot gets here, since readRoad stops at the first point not done; with all fights
    // done greenDot_ stays null.
    if (!done) greenDot_ = dot;
  }
}

void WorldMap::drawCurves() {
  if (!curves) return;
  curves->clear();
  curves->lineStyle(2, Qt::black);
  curves->curveThrough(pb, kTension, kAngleFactor);
}

void WorldMap::scrollTo(const Picture& dot) {
  const QPointF to = frame.scrollTarget(dot.pos());
  platform::Tween::to(containerMap, {{"x", to.x()}, {"y", to.y()}}, durations::kMapScroll, platform::Ease::Linear);
}

void WorldMap::move(platform::PointerEvent& e) {
  // Moves reach the container only while it holds the pointer, that is while the pointer is down.
  if (inm == 0 && containerMap) {
    const QPointF by = e.stagePos - QPointF(oldx, oldy);
    containerMap->setPos(frame.clamp(containerMap->pos() + by));
  }
  // Recorded even while inm blocks the drag, so that once a refusal lifts the block the map moves
  // on from the pointer's latest position instead of jumping.
  oldx = e.stagePos.x();
  oldy = e.stagePos.y();
}

void WorldMap::onMouseDown(platform::PointerEvent& e) {
  // The drag starts where the pointer went down.
  oldx = e.stagePos.x();
  oldy = e.stagePos.y();
  // Any other press only starts a drag. The inm test keeps a repeated press from creating a second
  // fight while the first request is pending.
  if (inm != 0 || !greenDot_ || e.target != greenDot_.data()) return;
  inm = 1;
  if (platform::Clip* gear = c.gears.mygear) {
    ui::BusyIndicators::run(gear, true);
    gear->bringToFront();
  }
  selectedDot = greenDot_;
  CreateFight(greenDot_->name().toInt());
}

void WorldMap::CreateFight(int id) {
  const platform::FormVariables vars{{"type", "worldmap"}, {"release", "100"}, {"id", QString::number(id)}};
  // Unlike the road's reply, this one is not compared with opening_: it is handled whether or not
  // the map is still open, since a fight can also be requested without one.
  c.api.call(
      "/games/", "POST", &vars, [this](const QByteArray& body) { onCreateFightComplete(body); }, "CreateFight");
}

void WorldMap::onCreateFightComplete(const QByteArray& body) {
  if (showRefusal(body)) return;
  if (isOpen()) destroyWorldmap();
  c.newPlayer.firstfight = 0;
  ui::BusyIndicators::run(c.gears.mygear, false);
  platform::setShown(c.view.onfight, true);
  c.enterGame();
}

bool WorldMap::showRefusal(const QByteArray& body) {
  const auto reply = json::parse(body);
  const QString error = reply ? json::text(json::at(*reply, "error")) : QString();
  if (error.isEmpty()) return false;
  // Lifts the block set in onMouseDown, so the green dot can be pressed again.
  inm = 0;
  ui::BusyIndicators::run(c.gears.mygear, false);
  c.dialogs.close();
  c.dialogs.message({error, {{c.trad.text(Text::OK), nullptr}}});
  // The first fight is asked for without the map: the menu is where the player can go on.
  if (!isOpen()) c.showmenu();
  return true;
}

void WorldMap::exitDo() {
  destroyWorldmap();
  c.dialogs.close();
  c.showmenu();
}

void WorldMap::destroyWorldmap() {
  // Either may be handling the press that closes the map: they go once it is over.
  for (DisplayObject* o :
       {static_cast<DisplayObject*>(containerMap.data()), static_cast<DisplayObject*>(btnExit.data())}) {
    if (!o) continue;
    // The objects live on until the event loop deletes them, and their handlers capture this;
    // clearing them keeps a late event from reaching the map's methods.
    o->clearAllHandlers();
    if (DisplayObject* parent = o->parentObject()) parent->removeChild(o);
    o->deleteLater();
  }
  // The guarded pointers would become null only at the deferred deletion; until then isOpen()
  // would still report an open map.
  containerMap = nullptr;
  btnExit = nullptr;
  bitmap = nullptr;
  curves = nullptr;
  greenDot_ = nullptr;
  selectedDot = nullptr;
  pb.clear();
  d.clear();
  allpoints.clear();
}

// Returns null for an unknown name and, as teardown empties d and btnExit, for every name while
// the map is closed.
platform::DisplayObject* WorldMap::control(const QString& name) const {
  if (name == QLatin1String("exit")) return btnExit;
  for (const QPointer<Picture>& dot : d)
    if (dot && dot->name() == name) return dot;
  return nullptr;
}

}  // namespace worldmap
