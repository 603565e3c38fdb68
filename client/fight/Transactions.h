#pragma once
// The pending-transactions pane ("c4"), the turn buttons offered in it and the
// give-up button.
#include "platform/Json.h"

#include <QPointer>
#include <QPointF>
#include <QString>

namespace platform {
class DisplayObject;
struct PointerEvent;
}  // namespace platform

namespace fight {

class Fight;

class Transactions {
 public:
  explicit Transactions(Fight& fight);

  void doOnTransComplete(const Json& message);
  void mouseDownHandlerTransac(platform::PointerEvent& e);
  void clickOkbtnSock();
  void clickSkipbtnSock();
  void clickGoskipnextbtnSock();
  void clickWaitnextbtnSock();
  void clickKillMeSock();
  void cleanBtn();
  // Removes every row and offered button from the pane (the buttons go back, hidden).
  void emptyPane();
  bool paneEmpty() const;

  // The right picture of a row: larger for a small picture.
  static double rightPictureScale(const QString& img3);

 private:
  enum class Offer { None, Skip, Next, GoSkipNext, WaitNext };
  static Offer offerOf(const Json& message);
  void detachActions();
  // Sends a turn command and hides the button that offered it.
  void turnButton(const QString& command, bool okButton);
  void addRow(const Json& entry, double y);
  void loadInto(platform::DisplayObject* row, const QString& address, double x, double scale);
  platform::DisplayObject* button(bool ok);

  Fight& f;
  int okAction_ = 0, skipAction_ = 0;
  // Where the turn buttons live while not offered.
  QPointer<platform::DisplayObject> okHome_, skipHome_;
  QPointF okHomePos_, skipHomePos_;
  QPointer<platform::DisplayObject> ok_, skip_;
};

}  // namespace fight
