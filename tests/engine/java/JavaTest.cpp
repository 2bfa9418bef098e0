/*
 * Calls Java methods from C++ through constants that name a class, a method and a JNI signature,
 * and checks what comes back. The first test needs a process in which no JVM runs yet; the others
 * start one with startJvm, which the JavaTest fixture does before each of its tests. A call that
 * cannot be made shows in its result, as std::nullopt, false or a null reference, and an observer
 * is told of calls whether or not Java answers them.
 */
#include "engine/java/Java.h"

#include <gmock/gmock.h>

#include <clocale>
#include <csignal>
#include <thread>

#include "engine/java/EmbeddedJvm.h"
#include "tests/support/Warnings.h"

namespace engine::java {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

constexpr Method kJoin{"Fixture", "join",
                       "(ZILjava/lang/String;FDLjava/lang/Object;)Ljava/lang/String;"};
constexpr Method kCodePoints{"Fixture", "codePoints", "(Ljava/lang/String;)Ljava/lang/String;"};
// A string from watch counts in countHeld while a reference to it is held, and no longer once that
// is released.
constexpr Method kWatch{"Fixture", "watch", "(Ljava/lang/String;)Ljava/lang/String;"};
constexpr Method kCountHeld{"Fixture", "countHeld", "()I"};
constexpr Method kParseInt{"java/lang/Integer", "parseInt", "(Ljava/lang/String;)I"};
constexpr Method kLength{"java/lang/String", "length", "()I"};

bool startJvm() {
    return EmbeddedJvm::start({.classPath = JAVA_FIXTURE, .checkJni = true});
}

/// Makes one call with every kind of argument, and returns what the observer was told.
std::vector<std::string> observeCall() {
    std::vector<std::string> told;
    setCallObserver([&](const Method& method, const std::vector<std::string>& arguments) {
        told.push_back(method.classPath + "."s + method.name);
        told.insert(told.end(), arguments.begin(), arguments.end());
    });
    callVoid(kJoin, true, -2, "é", 0.5f, 2.25, construct("java/util/HashMap", "()V"));
    // The observer refers to the local vector, so it has to go before the function returns.
    setCallObserver({});
    return told;
}

TEST(WithoutJava, StartGivesANoticeAndCallsGiveNothingButAreObserved) {
    EXPECT_FALSE(EmbeddedJvm::start({.homes = {"/nowhere"}}));
    EXPECT_EQ(test::loggedLines("No Java runtime").size(), 1u);

    EXPECT_EQ(call<int>(kParseInt, "7"), std::nullopt);
    EXPECT_FALSE(callVoid(kCountHeld));
    EXPECT_EQ(callOn<int>(GlobalRef(toJavaString("text")), kLength), std::nullopt);
    // With no JVM, construct yields a null reference, which the observer sees as "null"; with one,
    // the same call shows the empty map as {}.
    EXPECT_THAT(observeCall(),
                ElementsAre("Fixture.join", "true", "-2", "é", "0.5", "2.25", "null"));
}

TEST(EmbeddedJvm, GetsPastABadJavaHomeAndLeavesTheHostItsLocaleSignalsAndStack) {
    setenv("JAVA_HOME", "/nowhere", 1);
    ASSERT_TRUE(startJvm());

    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    for (const int number : {SIGINT, SIGTERM}) {
        // std::signal returns the handler it replaces, so this reads what the start left behind.
        // An ignored signal passes too, since a process can inherit that from its parent.
        EXPECT_THAT(std::signal(number, SIG_DFL), testing::AnyOf(SIG_DFL, SIG_IGN));
    }
    // Four MiB of stack, touched once per KiB and so in each page; volatile keeps the compiler
    // from dropping the writes.
    volatile char deep[4 << 20];
    for (size_t i = 0; i < sizeof deep; i += 1024) deep[i] = 1;
}

TEST(EmbeddedJvm, TheProcessEndsQuietlyWithItsOwnStatusWhileJavaIsBusy) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Exit handlers run in reverse order of registration, so the sleep is registered before the
    // JVM starts. Status 7 needs both the start and the Java call to succeed, and ^$ demands an
    // empty stderr.
    const auto startAndExit = [] {
        // Runs after the JVM's own exit handler, and gives a live Java thread time to be heard.
        std::atexit([] { std::this_thread::sleep_for(std::chrono::milliseconds(600)); });
        std::exit(startJvm() && callVoid({"Fixture", "startChatter", "()V"}) ? 7 : 0);
    };
    EXPECT_EXIT(startAndExit(), testing::ExitedWithCode(7), "^$");
}

/// Runs in a real JVM, and fails on anything that its JNI checker complains of.
class JavaTest : public testing::Test {
protected:
    void SetUp() override {
        testing::internal::CaptureStderr();
        ASSERT_TRUE(startJvm());
    }

    void TearDown() override {
        EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(testing::HasSubstr("WARNING")));
    }
};

TEST_F(JavaTest, PassesAndReturnsEveryType) {
    EXPECT_EQ(call<std::string>(kJoin, true, -2, "text"s, 0.5f, 1e100, toJavaString("object")),
              "true -2 text 0.5 1.0E100 object");
    EXPECT_EQ(call<int>(kParseInt, "-7"), -7);
    EXPECT_EQ(call<bool>({"java/lang/Double", "isFinite", "(D)Z"}, 1.0), true);
    EXPECT_EQ(call<float>({"java/lang/Math", "abs", "(F)F"}, -1.5f), 1.5f);
    EXPECT_EQ(call<double>({"java/lang/Math", "sqrt", "(D)D"}, 6.25), 2.5);
    EXPECT_EQ(call<std::string>({"Fixture", "nothing", "()Ljava/lang/String;"}), "");
    EXPECT_THAT(observeCall(), ElementsAre("Fixture.join", "true", "-2", "é", "0.5", "2.25", "{}"));
}

TEST_F(JavaTest, BuildsObjectsAndCallsTheirMethods) {
    constexpr Method kPut{"java/util/HashMap", "put",
                          "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;"};
    const LocalRef map = construct("java/util/HashMap", "()V");
    // put returns null for a new key, and that still counts as success. The second put returns the
    // old value, the Integer 3, which Number gives as 3.0.
    EXPECT_TRUE(callVoidOn(map, kPut, "stars", construct("java/lang/Integer", "(I)V", 3)));
    const auto old = callOn<LocalRef>(map, kPut, "stars", "none");
    EXPECT_EQ(callOn<double>(old.value(), {"java/lang/Number", "doubleValue", "()D"}), 3.0);
    EXPECT_TRUE(
        callVoidOn(construct("java/lang/Thread", "()V"), {"java/lang/Runnable", "run", "()V"}));

    EXPECT_EQ(callOn<int>(map, kLength), std::nullopt);
    EXPECT_EQ(callOn<int>(nullptr, kLength), std::nullopt);
}

TEST_F(JavaTest, WhatIsMissingOrThrowsGivesNothingAndLeavesJavaUsable) {
    EXPECT_FALSE(callVoid({"Absent", "run", "()V"}));
    EXPECT_FALSE(callVoid({"Fixture", "absent", "()V"}));
    EXPECT_FALSE(callVoid({"Fixture$Broken", "run", "()V"}));
    EXPECT_EQ(call<int>(kParseInt, "x"), std::nullopt);
    EXPECT_TRUE(callVoid(kParseInt, "x"));
    EXPECT_FALSE(construct("java/util/HashMap", "(I)V", -1));
    EXPECT_EQ(call<std::string>(kParseInt, "1"), std::nullopt);

    // An int does not fit the String parameter. By now parseInt has failed in several ways, yet
    // the warnings that name it number 1, and the good call that follows still works.
    EXPECT_EQ(call<int>(kParseInt, 1), std::nullopt);
    EXPECT_EQ(test::takeWarnings("parseInt"), 1);
    EXPECT_EQ(call<int>(kParseInt, "1"), 1);
}

TEST_F(JavaTest, TextCrossesWhole) {
    // The s suffix keeps the zero byte and what follows it. The last character, U+1F3B9, takes two
    // UTF-16 units in Java but has to count as one code point.
    const std::string text = "a\0é音🎹"s;
    EXPECT_EQ(call<std::string>(kCodePoints, text), "61 0 e9 97f3 1f3b9");
    EXPECT_EQ(toString(toJavaString(text)), text);
    EXPECT_EQ(call<std::string>(kCodePoints, std::string_view()), "");
    // The lone \xff and the unfinished character \xf0\x9f each become one U+FFFD, and the dot
    // between them survives.
    EXPECT_EQ(call<std::string>(kCodePoints, "\xff.\xf0\x9f"), "fffd 2e fffd");
}

TEST_F(JavaTest, CallsHoldOnToNothing) {
    for (int i = 0; i < 200; ++i) {
        call<std::string>(kWatch, "kept");
        callVoid(kWatch, "dropped");
    }
    EXPECT_EQ(call<int>(kCountHeld), 0);
}

TEST_F(JavaTest, AGlobalReferenceIsUsedAndReleasedOnAnotherThread) {
    constexpr Method kThreadCount{"java/lang/Thread", "activeCount", "()I"};
    const auto threads = call<int>(kThreadCount);
    GlobalRef text(call<LocalRef>(kWatch, "four").value());
    EXPECT_EQ(call<int>(kCountHeld), 1);

    // The closure takes the reference along, so it is released with the closure and not by this
    // thread. A thread still attached to the JVM would raise activeCount by one.
    std::thread([moved = std::move(text)] { EXPECT_EQ(callOn<int>(moved, kLength), 4); }).join();
    EXPECT_EQ(call<int>(kCountHeld), 0);
    EXPECT_EQ(call<int>(kThreadCount), threads) << "the thread was detached";
}

}  // namespace
}  // namespace engine::java
