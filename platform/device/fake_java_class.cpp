/*
 * Simulates Java classes and objects with registered handlers and field values, and records the
 * calls made to them. The static and instance wrappers differ only in the wording they pass for
 * error messages; both end in the shared Dispatch, Read and Write. One mutex guards handlers,
 * fields and the call record. Handlers and fields must be registered before use, since an unknown
 * name throws JavaException.
 */
#include "platform/device/fake_java_class.h"

namespace platform {

void FakeJavaMembers::SetHandler(std::string method, Handler handler) {
  std::lock_guard lock(mutex_);
  handlers_[std::move(method)] = std::move(handler);
}

// Declares the field as well as setting it: Read and Write accept only names registered here.
// Repeating a name overwrites its current value.
void FakeJavaMembers::Field(std::string name, JavaValue initial) {
  std::lock_guard lock(mutex_);
  fields_[std::move(name)] = std::move(initial);
}

// Returns a copy, so the caller can walk it after the lock is released while further calls are
// recorded.
std::vector<JavaCall> FakeJavaMembers::calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::vector<JavaCall> FakeJavaMembers::CallsTo(const std::string& method) const {
  std::lock_guard lock(mutex_);
  std::vector<JavaCall> out;
  for (const JavaCall& c : calls_) {
    if (c.method == method) out.push_back(c);
  }
  return out;
}

size_t FakeJavaMembers::CallCount(const std::string& method) const {
  std::lock_guard lock(mutex_);
  size_t n = 0;
  for (const JavaCall& c : calls_) n += c.method == method;
  return n;
}

void FakeJavaMembers::ClearCalls() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

JavaValue FakeJavaMembers::Dispatch(const std::string& method, const JavaArgs& args,
                                    std::string_view what, const std::string& owner) {
  Handler handler;
  {
    std::lock_guard lock(mutex_);
    // Recorded before the handler lookup, so a call that throws for want of a handler still shows
    // up in CallCount.
    calls_.push_back({method, args});
    auto it = handlers_.find(method);
    // Copied so that it can run after the lock is released: a handler may then read fields or
    // register handlers on this same object, and replacing it meanwhile does not disturb the
    // running copy.
    if (it != handlers_.end()) handler = it->second;
  }
  // An empty handler counts as missing. For method "foo" on a class named "a.B", CallStatic yields
  // "no static method foo on class a.B".
  if (!handler) throw JavaException("no " + std::string(what) + " " + method + " on " + owner);
  return handler(args);
}

JavaValue FakeJavaMembers::Read(const std::string& field, std::string_view what,
                                const std::string& owner) {
  std::lock_guard lock(mutex_);
  auto it = fields_.find(field);
  if (it == fields_.end())
    throw JavaException("no " + std::string(what) + " " + field + " on " + owner);
  return it->second;
}

void FakeJavaMembers::Write(const std::string& field, JavaValue value, std::string_view what,
                            const std::string& owner) {
  std::lock_guard lock(mutex_);
  auto it = fields_.find(field);
  if (it == fields_.end())
    throw JavaException("no " + std::string(what) + " " + field + " on " + owner);
  // The new value replaces the old one whole, with no check that it holds the same kind of value.
  it->second = std::move(value);
}

JavaValue FakeJavaClass::CallStatic(const std::string& method, const JavaArgs& args) {
  return Dispatch(method, args, "static method", "class " + name());
}

JavaValue FakeJavaClass::GetStatic(const std::string& field) {
  return Read(field, "static field", "class " + name());
}

void FakeJavaClass::SetStatic(const std::string& field, JavaValue value) {
  Write(field, std::move(value), "static field", "class " + name());
}

JavaValue FakeJavaObject::Call(const std::string& method, const JavaArgs& args) {
  return Dispatch(method, args, "method", "object of class " + className());
}

JavaValue FakeJavaObject::Get(const std::string& field) {
  return Read(field, "field", "object of class " + className());
}

void FakeJavaObject::Set(const std::string& field, JavaValue value) {
  Write(field, std::move(value), "field", "object of class " + className());
}

}  // namespace platform
