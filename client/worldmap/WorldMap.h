#pragma once
// The world map: the road of computer fights drawn over a large picture that
// the player drags about, its next fight started from the green dot. Built on
// the stage above every screen when opened, torn down when left.
#include "MapFrame.h"
#include "Road.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class Trad;
namespace platform {
class DisplayObject;
class Drawing;
class Picture;
class Screen;
class Screens;
class Stage;
struct PointerEvent;
}  // namespace platform
namespace net {
class ApiClient;
}
namespace state {
struct DeviceFacts;
struct NewPlayer;
}  // namespace state
namespace ui {
class Dialogs;
struct BusyIndicators;
}  // namespace ui

namespace worldmap {

struct WorldMapView {
  platform::Screen* menub = nullptr;
  platform::Screen* onfight = nullptr;

  static WorldMapView resolve(platform::Screens& screens);
};

class WorldMap {
 public:
  struct Context {
    net::ApiClient& api;
    platform::Stage& stage;
    ui::Dialogs& dialogs;
    ui::BusyIndicators& gears;
    const Trad& trad;
    const state::DeviceFacts& device;
    state::NewPlayer& newPlayer;  // `firstfight` is cleared here
    WorldMapView view;
    std::function<void()> showmenu;
    // The fight session's entry for a game created here.
    std::function<void()> enterGame;
  };

  explicit WorldMap(Context context);
  ~WorldMap();

  void goworld();
  void startRestart();
  void initWorldmap();
  void getWorldmap();
  void onGetWorldMapComplete(const QByteArray& body);
  void drawCurves();
  void move(platform::PointerEvent& e);
  void onMouseDown(platform::PointerEvent& e);
  void CreateFight(int id);
  void onCreateFightComplete(const QByteArray& body);
  void exitDo();
  void destroyWorldmap();

  bool isOpen() const { return containerMap; }
  // For the automation driver: "exit", or a dot by its name ("1", "2", ...).
  platform::DisplayObject* control(const QString& name) const;

  // The view while the map is open.
  MapFrame frame;
  QPointer<platform::DisplayObject> containerMap;
  QPointer<platform::Picture> bitmap;
  QPointer<platform::Drawing> curves;
  std::vector<QPointF> pb;
  std::vector<RoadPoint> allpoints;
  std::vector<QPointer<platform::Picture>> d;
  QPointer<platform::Picture> selectedDot;
  QPointer<platform::Picture> btnExit;
  int inm = 0;
  double oldx = 0, oldy = 0;

 private:
  void makeDots();
  void scrollTo(const platform::Picture& dot);
  // A refused fight: the server's text, and the map (or the menu) is usable again.
  bool showRefusal(const QByteArray& body);

  Context c;
  QPointer<platform::Picture> greenDot_;
  // Each opening numbers its request, so that a reply meant for an earlier opening is dropped.
  int opening_ = 0;
};

}  // namespace worldmap
