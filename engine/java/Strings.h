#pragma once

#include <string>
#include <string_view>

#include "engine/java/LocalRef.h"

namespace engine::java {

/// A Java string from UTF-8, in which whatever is malformed becomes U+FFFD. Null without a JVM.
LocalRef toJavaString(std::string_view text);

/// The UTF-8 of a Java string; empty for null.
std::string toString(jobject string);

}  // namespace engine::java
