#pragma once

#include <memory>
#include <string>

#include "desktop/JavaSide.h"
#include "desktop/Options.h"
#include "platform/SdkTools.h"
#include "tests/support/DrawingTest.h"
#include "tests/support/TemporaryFolder.h"

namespace test {

/// The platform services, the Java side in a JVM that checks every JNI call, and the shell, above
/// an empty scene. A JNI warning or a Java exception fails the test.
class JavaSideTest : public DrawingTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Starts the Java side with these settings changed, as far as the launch would.
    void start(desktop::Properties changes = {});
    /// Starts it and waits until the game has loaded every kind of ad.
    void startAndLoadAds(desktop::Properties changes = {});

    void tick(int count = 1);
    void wait(float seconds);
    /// The shell's node of that name, or null.
    static engine::Node* find(const std::string& name);
    /// Taps a button of the shell, and waits until the game has heard of it.
    void tap(const std::string& name);
    /// The toast's text; empty without one.
    static std::string toast();
    static bool touchesAreBlocked();

    TemporaryFolder folder;
    SdkTools& sdk = *SdkTools::getInstance();

private:
    std::unique_ptr<desktop::JavaSide> m_java;
};

}  // namespace test
