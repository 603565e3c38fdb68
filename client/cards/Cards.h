#pragma once
// The card widgets subsystem as the rest of the client sees it: catalogue
// look-ups and the card lists.

class Gogogo;

namespace cards {

class Cards {
 public:
  explicit Cards(Gogogo& main);
  ~Cards();
  void createLists();

 private:
  Gogogo& m;
};

}  // namespace cards
