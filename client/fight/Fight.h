#pragma once
// The fight subsystem as the rest of the client sees it.

class Gogogo;
namespace platform { struct PointerEvent; }

namespace fight {

class Fight {
 public:
  explicit Fight(Gogogo& main);
  ~Fight();
  void wireBoard();       // constructor steps: board buttons and connection handlers
  void cleanOnfight();
  void checkExistGame();
  void checkVL();
  void pdispoff(platform::PointerEvent& e);

 private:
  Gogogo& m;
};

}  // namespace fight
