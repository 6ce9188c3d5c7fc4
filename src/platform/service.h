// The base of everything the game asks of the machine it runs on.
#pragma once

namespace lollimar::platform {

class Service {
 public:
  Service() = default;
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  virtual ~Service() = default;

  // Called at the start of every step. Work that finished in the background is handed to the game
  // here and nowhere else, so the game only ever runs on the main thread.
  virtual void Poll() {}
};

}  // namespace lollimar::platform
