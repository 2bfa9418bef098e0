#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/java/Environment.h"
#include "engine/java/GlobalRef.h"
#include "engine/java/LocalRef.h"
#include "engine/java/Strings.h"

/// Calls into the app's Java side. Without a JVM, a class or a method, or after a Java
/// exception, a call gives nothing and the program goes on. Arguments that do not
/// fit the signature are a warning, and nothing is called.
namespace engine::java {

/// A method, which is looked up anew at each call.
struct Method {
    const char* classPath;
    const char* name;
    const char* signature;
};

/// Is told of every static call before it is made, with or without a JVM, on the caller's thread.
/// An object among the arguments is given as its `toString()`, or as "null".
using CallObserver = std::function<void(const Method&, const std::vector<std::string>& arguments)>;
void setCallObserver(CallObserver observer);

namespace detail {

using Argument = std::variant<bool, int, float, double, std::string_view, jobject>;
using Arguments = std::initializer_list<Argument>;
/// Nothing when no method was found; `monostate` when it is void or has thrown.
using Outcome = std::optional<std::variant<std::monostate, bool, int, float, double, LocalRef>>;

Outcome invokeStatic(const Method& method, Arguments arguments);
Outcome invokeOn(jobject object, const Method& method, Arguments arguments);
Outcome invokeConstructor(const Method& method, Arguments arguments);

template <class Result>
std::optional<Result> resultOf(Outcome outcome) {
    if constexpr (std::is_same_v<Result, std::string>) {
        const auto string = resultOf<LocalRef>(std::move(outcome));
        return string ? std::optional(toString(*string)) : std::nullopt;
    } else {
        auto* result = outcome ? std::get_if<Result>(&*outcome) : nullptr;
        return result ? std::optional(std::move(*result)) : std::nullopt;
    }
}

}  // namespace detail

/// Calls a static method. Arguments are bool, int, float, double, text or a Java object
/// (`jobject`, `LocalRef`, `GlobalRef`). `Result` is one of the first four, `LocalRef` or
/// std::string, as which a null string is empty.
template <class Result, class... Args>
std::optional<Result> call(const Method& method, const Args&... args) {
    return detail::resultOf<Result>(detail::invokeStatic(method, {detail::Argument(args)...}));
}

/// Drops the result, if there is one. Returns whether the method was found.
template <class... Args>
bool callVoid(const Method& method, const Args&... args) {
    return detail::invokeStatic(method, {detail::Argument(args)...}).has_value();
}

/// Like `call`, for an instance method; a null object has no methods.
template <class Result, class... Args>
std::optional<Result> callOn(jobject object, const Method& method, const Args&... args) {
    return detail::resultOf<Result>(detail::invokeOn(object, method, {detail::Argument(args)...}));
}

/// Like `callVoid`, for an instance method.
template <class... Args>
bool callVoidOn(jobject object, const Method& method, const Args&... args) {
    return detail::invokeOn(object, method, {detail::Argument(args)...}).has_value();
}

/// A new object, or null: `construct("java/lang/Integer", "(I)V", 7)`.
template <class... Args>
LocalRef construct(const char* classPath, const char* signature, const Args&... args) {
    auto outcome =
        detail::invokeConstructor({classPath, "<init>", signature}, {detail::Argument(args)...});
    return detail::resultOf<LocalRef>(std::move(outcome)).value_or(LocalRef());
}

}  // namespace engine::java
