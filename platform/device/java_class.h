// What the bridge calls into: Java classes (static members) and Java objects
// (instance members), both reached by member name.
//
// Members are looked up at call time; an unknown name throws `JavaException`
// naming the member and the class. Implementations must be safe to call from
// any thread: the phone calls back from its own threads, and the framework
// reaches the same classes from the main thread at the same time.
#pragma once

#include <string>

#include "platform/device/java_value.h"

namespace platform {

class JavaClass {
 public:
  explicit JavaClass(std::string name) : name_(std::move(name)) {}
  virtual ~JavaClass() = default;
  JavaClass(const JavaClass&) = delete;
  JavaClass& operator=(const JavaClass&) = delete;

  // Dotted name, "java.util.Locale".
  const std::string& name() const { return name_; }

  virtual JavaValue CallStatic(const std::string& method, const JavaArgs& args = {}) = 0;
  virtual JavaValue GetStatic(const std::string& field) = 0;
  virtual void SetStatic(const std::string& field, JavaValue value) = 0;

 private:
  std::string name_;
};

class JavaObject {
 public:
  explicit JavaObject(std::string className) : class_name_(std::move(className)) {}
  virtual ~JavaObject() = default;
  JavaObject(const JavaObject&) = delete;
  JavaObject& operator=(const JavaObject&) = delete;

  const std::string& className() const { return class_name_; }

  virtual JavaValue Call(const std::string& method, const JavaArgs& args = {}) = 0;
  virtual JavaValue Get(const std::string& field) = 0;
  virtual void Set(const std::string& field, JavaValue value) = 0;

 private:
  std::string class_name_;
};

}  // namespace platform
