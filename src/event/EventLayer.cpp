#include "event/EventLayer.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/MultiManager.h"
#include "core/Notifications.h"
#include "core/PlatformFunc.h"
#include "core/ResourceHandler.h"
#include "core/UIHelpers.h"
#include "core/UITools.h"
#include "core/Utils.h"
#include "engine/action/Actions.h"
#include "engine/app/Director.h"
#include "engine/app/NotificationCenter.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/ui/LoadingBar.h"
#include "event/EventBoxes.h"
#include "home/CollectRewardDialog.h"

using namespace engine;

// A downloaded layout may lack any node, so every node that is looked up may be null.

namespace {

constexpr const char* kBuiltInLayout = "EventLayer.csb";
constexpr const char* kPackageLayout = "EventLayerNet.csb";
constexpr const char* kBuiltInBackground = "event_stage_bg.png";
constexpr int kGuideSteps = 3;
/// How full the bar is, by the number of boxes reached.
constexpr std::array<float, kEventBoxes.size() + 1> kProgressPercents{13, 30, 49, 66, 83, 100};

void setText(Node* root, const std::string& name, const std::string& text) {
    if (Text* widget = UITools::initText(root, name)) widget->setText(text);
}

void setShown(Node* root, const std::string& name, bool shown) {
    if (Node* node = UITools::seekNodeByName(root, name)) node->setVisible(shown);
}

/// Pictures that hold text are numbered by it.
int language() {
    return MultiManager::getInstance()->getCurLanguageId();
}

void setPicture(Node* root, const std::string& name, const std::string& frameName) {
    UITools::loadImageTexture(UITools::initImageView(root, name), frameName);
}

/// At the size of the built-in background, whatever the size of the package's picture.
void showPackageBackground(ImageView* background, const std::string& path) {
    UITools::loadImageTexture(background, kBuiltInBackground, true, TextureKind::File);
    if (!background) return;
    const Size builtIn = background->size();
    UITools::loadImageTexture(background, path, false, TextureKind::File);
    background->setSize(builtIn);
    // The layout fitted the background to the window at the package picture's own size.
    background->setScale(1);
    const Size window = windowSize();
    if (builtIn.width < window.width || builtIn.height < window.height)
        UITools::resetBgScale(background);
}

void enableButtons(bool enable) {
    UITools::getInstance()->setBtnTouchEnable(enable);
}

}  // namespace

EventLayer* EventLayer::createLayer() {
    return make<EventLayer>();
}

// Once the layer and all that it shows have gone: a picture that is still shown stays.
EventLayer::~EventLayer() {
    ResourceHandler* resources = ResourceHandler::getInstance();
    for (const auto& [sheet, picture] : m_packagePictures.sheets)
        resources->unloadPlistDelay(sheet, picture);
    for (const std::string& picture : m_packagePictures.pictures)
        resources->unloadImageDelay(picture);
}

void EventLayer::initData() {
    m_guideNode = nullptr;
}

void EventLayer::initRes() {
    loadLayout();
    initHeader();
    updateBoxView();
    updateProgress();
}

void EventLayer::loadLayout() {
    const GameData* data = GameData::getInstance();
    if (data->getCurEventData().resState == PackageState::Ready) {
        files::addSearchPath(data->getEventResPath());
        m_packagePictures = EventPackage::screenPictures(data->getEventResPath());
        keepPackageSheets();
        m_rootNode = UITools::getUIRootNode(kPackageLayout);
        showPackageBackground(UITools::initImageView(m_rootNode, "Img_Bg"),
                              data->getEventResPath() + "event_bg.png");
    }
    if (!m_rootNode) m_rootNode = UITools::getUIRootNode(kBuiltInLayout);
    addChild(m_rootNode);
}

// A screen that went during this tick has asked for its sheets to be unloaded at the next; the
// layout loads them past the handler, which would not know that they are wanted again.
void EventLayer::keepPackageSheets() const {
    ResourceHandler* resources = ResourceHandler::getInstance();
    for (const auto& [sheet, picture] : m_packagePictures.sheets) resources->toloadPlist(sheet);
}

void EventLayer::initHeader() {
    const GameData* data = GameData::getInstance();
    UITools::initBtnImageView(m_rootNode, "Btn_Guide", [this](Widget*) { onGuideBtnClick(); });
    UITools::initBtnImageView(m_rootNode, "Btn_Close", [this](Widget*) { onCloseBtnClick(); });
    setPicture(m_rootNode, "Img_GuideTitle", format("event_guide_title_%d.png", language()));
    setText(m_rootNode, "Text_Time", data->getEventLeftTime());
    setText(m_rootNode, "Text_BadgeNum", Int2String(data->getCurEventData().BadgeNum));

    lowerBelowNotch();
}

// The fitting of the layout has lowered what hangs from "Node_Top"; a layout may hang the header
// from elsewhere, and then it is lowered here.
void EventLayer::lowerBelowNotch() {
    const int notch = PlatformFunc::getInstance()->getTopNotchHeight();
    const Node* top = UITools::seekNodeByName(m_rootNode, "Node_Top");
    for (const char* name : {"Btn_Guide", "Btn_Close", "Img_GuideTitle", "Node_Time"}) {
        Node* node = UITools::seekNodeByName(m_rootNode, name);
        if (node && !(top && node->isDescendantOf(*top))) node->setY(node->y() - notch);
    }
}

void EventLayer::updateProgress() {
    auto* bar = dynamic_cast<LoadingBar*>(UITools::seekNodeByName(m_rootNode, "LoadingBar"));
    if (!bar) return;
    const int badges = GameData::getInstance()->getCurEventData().BadgeNum;
    const auto reached = std::ranges::count_if(
        kEventBoxes, [badges](const EventBox& box) { return badges >= box.badgesNeeded; });
    bar->setPercent(kProgressPercents[reached]);
    if (Node* point = m_rootNode->find("Img_Point")) {
        point->setVisible(reached < std::ssize(kEventBoxes));
        point->setX(bar->width() * bar->percent() / 100);
    }
}

Node* EventLayer::box(int index) const {
    return UITools::seekNodeByName(m_rootNode, format("Btn_Box_%d", index + 1));
}

void EventLayer::updateBoxView() {
    setShown(m_rootNode, "Node_Light", false);
    const std::vector<ClaimStateEnum> states = GameData::getInstance()->getBoxStateVec();
    for (int index = 0; index < std::ssize(states); ++index) {
        if (!box(index)) continue;
        switch (states[index]) {
            case ClaimStateEnum::Locked: showLockedBox(index); break;
            case ClaimStateEnum::Claimable: showClaimableBox(index); break;
            case ClaimStateEnum::Claimed: showClaimedBox(index); break;
        }
        const int kind = index + 1 == std::ssize(kEventBoxes) ? 2 : 1;
        setPicture(box(index), "Img_Box",
                   format("event_img_box_%d_%d.png", kind, static_cast<int>(states[index])));
    }
}

void EventLayer::showLockedBox(int index) {
    Node* node = box(index);
    UITools::initBtnImageView(node, node->name(), [this, index](Widget*) { onBoxTipClick(index); });
    setShown(node, "Img_NumBg", true);
    setText(node, "Text_Num", Int2String(kEventBoxes[index].badgesNeeded));
}

void EventLayer::showClaimableBox(int index) {
    Node* node = box(index);
    UITools::initBtnImageView(node, node->name(),
                              [this, index](Widget*) { onBoxClaimClick(index); });
    setPicture(UITools::initImageView(node, "Btn_Claim"), "Img_BtnTitle",
               format("title_claim_%d.png", language()));
    if (Node* light = m_rootNode->find("Node_Light")) {
        light->setPosition(node->position());
        light->setVisible(true);
        UITools::playStudioAction(light, kBuiltInLayout, "Ani_Light", true);
    }
}

void EventLayer::showClaimedBox(int index) {
    Node* node = box(index);
    UITools::initImageView(node, node->name());
    setShown(node, "Img_NumBg", false);
    setShown(node, "Btn_Claim", false);
}

void EventLayer::onBoxTipClick(int index) {
    Node* tip = box(index)->find("Img_TipsBg");
    if (!tip) return;
    tip->stopAllActions();
    tip->setScale(0);
    tip->setOpacity(255);
    setText(tip, "Text_Value", format("+%d", kEventBoxes[index].diamonds));
    tip->run(sequence(scaleTo(0.1f, 1), delay(2), fadeOut(0.1f)));
}

void EventLayer::onBoxClaimClick(int index) {
    log::debug("Ossimvale EventLayer::onBoxClaimClick %d", index);
    // The claim is noted before the fly-in stores the diamonds, and recorded after them.
    GameData* data = GameData::getInstance();
    data->noteEventBoxClaim(index);
    auto* dialog = CollectRewardDialog::create(kEventBoxes[index].diamonds);
    dialog->setHasBgMarsk(false);
    dialog->setNeedSaveRewardResult(true);
    dialog->setInitPos(box(index)->worldPosition());
    showDialog(dialog, {}, zorder::kEventScreen);

    data->updateEventBoxState(index, ClaimStateEnum::Claimed);
    updateBoxView();
    notifications().post(msg::kEventDotRefresh);
}

void EventLayer::onEnterTransitionFinished() {
    openLayer();
}

// The guide may be cut short, and must not leave the buttons of the next screen switched off.
void EventLayer::onExitTransitionStarted() {
    if (m_guideNode && m_guideNode->hasActions()) enableButtons(true);
}

void EventLayer::openLayer() {
    enableButtons(true);
    GameData* data = GameData::getInstance();
    if (data->getShowEventGuide()) return;
    data->setShowEventGuide(true);
    onGuideBtnClick();
}

void EventLayer::closeLayer() {
    enableButtons(true);
    removeFromParent();
}

void EventLayer::onClickKeyBack() {
    if (m_guideNode && m_guideNode->isVisible()) return onGuideCloseBtnClick();
    onCloseBtnClick();
}

void EventLayer::initGuide() {
    m_guideNode = UITools::seekNodeByName(m_rootNode, "Node_Guide");
    const auto close = [this](Widget*) { onGuideCloseBtnClick(); };
    if (Node* mask = UITools::initImageView(m_guideNode, "Img_Mask", close)) {
        mask->setSize(windowSize() * 1.2f);
    }
    for (int step = 1; step <= kGuideSteps; ++step) {
        setPicture(m_guideNode, format("Img_Tip_%d", step),
                   format("event_guide_step_%d_%d.png", step, language()));
    }
    Node* button = UITools::initBtnImageView(m_guideNode, "Btn_GuideClose", close);
    setPicture(button, "Img_BtnTitle", format("title_continue_%d.png", language()));
}

void EventLayer::onGuideBtnClick() {
    if (!m_guideNode) initGuide();
    if (!m_guideNode) return;
    enableButtons(false);
    m_guideNode->setVisible(true);
    UITools::playStudioAction(m_guideNode, kBuiltInLayout, "Ani_Guide", false,
                              [] { enableButtons(true); });
}

void EventLayer::onGuideCloseBtnClick() {
    m_guideNode->setVisible(false);
}
