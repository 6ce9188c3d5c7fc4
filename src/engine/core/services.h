// The back ends chosen for a run, looked up by their interface.
#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "platform/service.h"

namespace lollimar {

class Services {
 public:
  // Offers `service` as each of the interfaces listed, in place of any earlier offer:
  //   services.Provide<platform::Http>(std::make_shared<CurlHttp>());
  // Listing a stand-in's own class as well lets a test find it and steer it.
  template <class... Interfaces, class T>
  T& Provide(std::shared_ptr<T> service) {
    (Offer(typeid(Interfaces), static_cast<Interfaces*>(service.get()), service), ...);
    return *service;
  }

  template <class Interface>
  Interface* Find() const {
    return static_cast<Interface*>(Lookup(typeid(Interface)));
  }
  // Throws when nothing was provided.
  template <class Interface>
  Interface& Get() const {
    auto* service = Find<Interface>();
    if (service == nullptr) ThrowMissing(typeid(Interface));
    return *service;
  }

  // Lets each service deliver what has finished.
  void Poll();

  Services() = default;
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;
  // Services end newest first, so one may hold a reference to an older one.
  ~Services();

 private:
  struct Entry {
    std::type_index interface;
    void* service;
  };

  void Offer(std::type_index interface, void* service, std::shared_ptr<platform::Service> owner);
  void* Lookup(std::type_index interface) const;
  [[noreturn]] static void ThrowMissing(std::type_index interface);

  std::vector<Entry> entries_;
  std::vector<std::shared_ptr<platform::Service>> owned_;
};

// The services of the scene that is running.
Services& CurrentServices();

template <class Interface>
Interface& Use() {
  return CurrentServices().Get<Interface>();
}

}  // namespace lollimar
