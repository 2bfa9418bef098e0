#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/java/Java.h"

namespace test {

/// Records the calls into Java, with or without a JVM, for as long as it lives.
class JavaCalls {
public:
    JavaCalls() {
        engine::java::setCallObserver(
            [this](const engine::java::Method& method, const auto& arguments) {
                std::string call = method.name;
                for (const std::string& argument : arguments) call += ' ' + argument;
                m_calls.push_back(call);
            });
    }
    JavaCalls(const JavaCalls&) = delete;
    JavaCalls& operator=(const JavaCalls&) = delete;
    ~JavaCalls() { engine::java::setCallObserver({}); }

    /// The calls since the last look, each as "method argument argument".
    std::vector<std::string> take() { return std::exchange(m_calls, {}); }

private:
    std::vector<std::string> m_calls;
};

}  // namespace test
