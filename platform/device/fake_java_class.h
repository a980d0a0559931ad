// In-process stand-ins for Java classes and objects: the simulated phone's
// plug-ins are built from these, and tests use them to observe calls.
//
// A fake answers the methods and fields it was given and throws
// `JavaException` for any other name, as the phone would. Every call attempt
// is recorded (also one that throws), with its arguments, under a mutex: a
// fake may be called from the main thread while its own worker thread calls a
// proxy back. Handlers run outside the lock, so a handler may call the fake
// again or start a thread that does.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/device/java_class.h"

namespace platform {

struct JavaCall {
  std::string method;
  JavaArgs args;
};

// The shared machinery of the two fakes below.
class FakeJavaMembers {
 public:
  using Handler = std::function<JavaValue(const JavaArgs&)>;

  // A handler for `method`; replaces an earlier one. It takes the arguments
  // or nothing, and returns a value or void (answering void).
  template <class F>
  void On(std::string method, F handler) {
    if constexpr (std::is_invocable_v<F&, const JavaArgs&>) {
      if constexpr (std::is_void_v<std::invoke_result_t<F&, const JavaArgs&>>) {
        SetHandler(std::move(method), [h = std::move(handler)](const JavaArgs& args) mutable {
          h(args);
          return JavaValue{};
        });
      } else {
        SetHandler(std::move(method), Handler(std::move(handler)));
      }
    } else {
      static_assert(std::is_invocable_v<F&>, "a handler takes (const JavaArgs&) or nothing");
      SetHandler(std::move(method), [h = std::move(handler)](const JavaArgs&) mutable {
        if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
          h();
          return JavaValue{};
        } else {
          return JavaValue(h());
        }
      });
    }
  }
  // Declares a field (reads and writes of undeclared fields throw).
  void Field(std::string name, JavaValue initial);

  std::vector<JavaCall> calls() const;
  std::vector<JavaCall> CallsTo(const std::string& method) const;
  size_t CallCount(const std::string& method) const;
  void ClearCalls();

 protected:
  // `what` completes the error text: "static method", "method"; `owner` is
  // "class X" or "object of class X".
  JavaValue Dispatch(const std::string& method, const JavaArgs& args, std::string_view what,
                     const std::string& owner);
  JavaValue Read(const std::string& field, std::string_view what, const std::string& owner);
  void Write(const std::string& field, JavaValue value, std::string_view what,
             const std::string& owner);

 private:
  void SetHandler(std::string method, Handler handler);

  mutable std::mutex mutex_;
  std::map<std::string, Handler, std::less<>> handlers_;
  std::map<std::string, JavaValue, std::less<>> fields_;
  std::vector<JavaCall> calls_;
};

class FakeJavaClass : public JavaClass, public FakeJavaMembers {
 public:
  explicit FakeJavaClass(std::string name) : JavaClass(std::move(name)) {}

  template <class F>
  FakeJavaClass& On(std::string method, F handler) {
    FakeJavaMembers::On(std::move(method), std::move(handler));
    return *this;
  }
  FakeJavaClass& Field(std::string name, JavaValue initial) {
    FakeJavaMembers::Field(std::move(name), std::move(initial));
    return *this;
  }

  JavaValue CallStatic(const std::string& method, const JavaArgs& args = {}) override;
  JavaValue GetStatic(const std::string& field) override;
  void SetStatic(const std::string& field, JavaValue value) override;
};

class FakeJavaObject : public JavaObject, public FakeJavaMembers {
 public:
  explicit FakeJavaObject(std::string className) : JavaObject(std::move(className)) {}

  template <class F>
  FakeJavaObject& On(std::string method, F handler) {
    FakeJavaMembers::On(std::move(method), std::move(handler));
    return *this;
  }
  FakeJavaObject& Field(std::string name, JavaValue initial) {
    FakeJavaMembers::Field(std::move(name), std::move(initial));
    return *this;
  }

  JavaValue Call(const std::string& method, const JavaArgs& args = {}) override;
  JavaValue Get(const std::string& field) override;
  void Set(const std::string& field, JavaValue value) override;
};

}  // namespace platform
