/*
 * Turns each tracked event into one call of a Java method, found by class, name and JNI signature.
 * Parameters first become a HashMap of objects through toMap and ToObject. The two questions about
 * the installation share ask, which puts a fixed word in place of an answer that did not come.
 */
#include "platform/AttrSdk.h"

#include "engine/java/Java.h"

using namespace engine;

namespace {

constexpr const char* kJavaClass = "com/dolvenra/gamesdk/core/attribution/AttrSdk";
constexpr const char* kHashMap = "java/util/HashMap";

// A HashMap holds objects and no primitives, so numbers and flags are boxed: 3 becomes an Integer.
// Without an overload of its own, a bool would convert to int and arrive as an Integer too.
struct ToObject {
    auto operator()(int value) const { return java::construct("java/lang/Integer", "(I)V", value); }
    auto operator()(const std::string& value) const { return java::toJavaString(value); }
    auto operator()(bool value) const {
        return java::construct("java/lang/Boolean", "(Z)V", value);
    }
    auto operator()(double value) const {
        return java::construct("java/lang/Double", "(D)V", value);
    }
};

java::LocalRef toMap(const std::vector<AttrEventParam>& params) {
    constexpr java::Method kPut{kHashMap, "put",
                                "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;"};
    java::LocalRef map = java::construct(kHashMap, "()V");
    for (const AttrEventParam& param : params) {
        // When a name comes twice, the later value replaces the earlier one.
        java::callVoidOn(map, kPut, param.name, std::visit(ToObject{}, param.value));
    }
    return map;
}

std::string ask(const char* method) {
    return java::call<std::string>({kJavaClass, method, "()Ljava/lang/String;"})
        .value_or("unknown");
}

}  // namespace

AttrSdk* AttrSdk::getInstance() {
    static auto* instance = new AttrSdk;
    return instance;
}

void AttrSdk::trackEvent(const std::string& name) const {
    java::callVoid({kJavaClass, "trackEvent", "(Ljava/lang/String;)V"}, name);
}

void AttrSdk::trackEvent(const std::string& name, const std::vector<AttrEventParam>& params) const {
    java::callVoid({kJavaClass, "trackEvent", "(Ljava/lang/String;Ljava/util/HashMap;)V"}, name,
                   toMap(params));
}

std::string AttrSdk::getAttrNetwork() const {
    return ask("getAttrNetwork");
}

std::string AttrSdk::getAttrCampaign() const {
    return ask("getAttrCampaign");
}
