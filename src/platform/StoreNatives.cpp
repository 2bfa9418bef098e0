// The natives of the store's billing and achievements, which may come on any thread.

#include "engine/app/WorkQueue.h"
#include "engine/java/Java.h"
#include "platform/AchieveManager.h"
#include "platform/BillManager.h"

using namespace engine;

extern "C" {

// JNI finds this function by its name, which spells the Java package, class and method, so neither
// side can be renamed alone. The call goes to BillManager on whichever thread the store used,
// since nothing is posted here.
JNIEXPORT void Java_org_velquorandis_tools_BillingManager_onInAppPurchaseResult(JNIEnv*, jclass,
                                                                                jint code,
                                                                                jstring productId) {
    BillManager::getInstance()->onInAppPurchaseResult(code, java::toString(productId));
}

// Also runs directly on the calling thread. The price is passed on as the text that the Java side
// formatted.
JNIEXPORT void Java_org_velquorandis_tools_BillingManager_saveInAppFormattedPrice(JNIEnv*, jclass,
                                                                                  jstring productId,
                                                                                  jstring price) {
    BillManager::getInstance()->saveInAppPrice(java::toString(productId), java::toString(price));
}

// The game sells no subscriptions, but a billing class that reports them must find its natives.
JNIEXPORT void Java_org_velquorandis_tools_BillingManager_onSubsPurchaseResult(JNIEnv*, jclass,
                                                                               jint, jstring) {}
JNIEXPORT void Java_org_velquorandis_tools_BillingManager_onSubsStateResult(JNIEnv*, jclass) {}
JNIEXPORT void Java_org_velquorandis_tools_BillingManager_saveSubsFormattedPrice(JNIEnv*, jclass,
                                                                                 jstring, jstring) {
}

JNIEXPORT void Java_org_velquorandis_tools_GoogleAchievementService_onAchievementUnlockResult(
    JNIEnv*, jclass, jstring id, jboolean ok) {
    // The id is converted before posting because a jstring argument is valid only until the native
    // returns. The lambda carries the converted id, and AchieveManager is reached from the work
    // queue instead of the calling thread.
    post([id = java::toString(id), ok] { AchieveManager::getInstance()->onUnlockResult(id, ok); });
}

}  // extern "C"
