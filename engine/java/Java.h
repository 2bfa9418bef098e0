#pragma once

#include <optional>
#include <string>

/// Calls into the app's Java side. Without a JVM, a class or a method, or after a Java
/// exception, a call gives nothing and the program goes on.
namespace engine::java {

/// A static method, which is looked up anew at each call.
struct Method {
    const char* classPath;
    const char* name;
    const char* signature;
};

/// Arguments are bool, int, float, double, std::string or a Java object; `Result` is one of the
/// first five.
template <class Result, class... Args>
std::optional<Result> call(const Method& method, const Args&... args);

/// Returns whether the method was found.
template <class... Args>
bool callVoid(const Method& method, const Args&... args);

}  // namespace engine::java
