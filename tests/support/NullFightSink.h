/*
 * Gives every handler listed here an empty body, so a test's sink derives from it and overrides
 * only the messages it wants to observe. The handlers keep no state and do not call each other.
 */
#pragma once
// A fight-message sink that does nothing: tests override what they watch.
#include "net/FightMessageSink.h"

class NullFightSink : public net::FightMessageSink {
 public:
  void onAnimList(const Json&) override {}
  void onPassword(bool) override {}
  void doVSComplete(const Json&) override {}
  void doRefreshMeComplete(const Json&) override {}
  void doRefreshStatusComplete(const Json&) override {}
  void doOPComplete(const Json&) override {}
  void doMyReadyComplete(const Json&) override {}
  void doMyInUsedComplete(const Json&) override {}
  void doYourInUsedComplete(const Json&) override {}
  void getPlayableSock() override {}
  void doGetPlayableComplete(const Json&) override {}
  void doOnTransComplete(const Json&) override {}
  // The one handler that has to answer something: the pane counts as occupied unless a test
  // overrides this.
  bool transactionPaneEmpty() const override { return false; }
  void pitemdo(const Json&) override {}
  void doPlayAnimComplete(const Json&, const Json&, const Json&) override {}
  void doItemUseAnimComplete(const Json&, const Json&, const Json&) override {}
  void refreshTest(const Json&) override {}
};
