// A Java callback interface implemented in C++.
//
// The game passes a proxy as an argument of a bridged call ("launch(listener)");
// the Java side later calls its methods by name.
//
// Careful: `Invoke` may run on any thread; the phone's plug-ins (and their
// fakes) call back from their own threads, possibly after the call that passed
// the proxy has returned. An implementation touches only thread-safe state
// (atomics) directly and hands everything else to the main thread through the
// framework's next-frame queue. A proxy is shared: the Java side may keep it
// alive after the game has dropped its own reference.
#pragma once

#include <string>

#include "platform/device/java_value.h"

namespace platform {

class JavaProxy {
 public:
  // The Java interface it implements, dotted ("com.example.Listener").
  explicit JavaProxy(std::string interfaceName) : interface_name_(std::move(interfaceName)) {}
  virtual ~JavaProxy() = default;
  JavaProxy(const JavaProxy&) = delete;
  JavaProxy& operator=(const JavaProxy&) = delete;

  const std::string& interfaceName() const { return interface_name_; }

  // Called by the Java side. A method the proxy does not implement should throw
  // `JavaException` ("no method X on interface Y").
  virtual JavaValue Invoke(const std::string& method, const JavaArgs& args) = 0;

 private:
  std::string interface_name_;
};

}  // namespace platform
