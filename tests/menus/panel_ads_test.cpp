// The ad components of panels: the banner of each one's own view, big while
// its panel is shown and small once it is hidden; the loading panel's
// interstitial and its banner's end with the component.
#include "menu_scene_fixture.h"

#include "menus/panel_ads.h"
#include "platform/ads/ad_service.h"
#include "state/advertising.h"

namespace busline::test {
namespace {

class PanelAds : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    load("MainMenu");
    Advertising::instance().initialize();
    runSeconds(1.2f);  // the first interstitial has loaded
  }
  LocalAdService& ads() { return *currentAdService(); }

  // A hidden panel carrying the component, as a scene would hold it.
  template <class T>
  T& panelWith(GameObject*& panel) {
    panel = engine->scene().createObject("Panel");
    panel->setActive(false);
    T* ad = panel->addComponent<T>();
    ad->BigBan_place = MainMenu;
    ad->SmartBan_place = Default;
    return *ad;
  }
};

TEST_F(PanelAds, TheLoadingPanelShowsAnInterstitialAndItsBigBannerThenTheSmallOne) {
  GameObject* panel = nullptr;
  auto& ad = panelWith<Vexa_LoadingAd>(panel);
  panel->setActive(true);
  EXPECT_TRUE(ads().interstitialShown());
  EXPECT_EQ(ads().bannerPlacement(ad.bannerView()), std::optional<int>(MainMenu));
  panel->setActive(false);
  EXPECT_EQ(ads().bannerPlacement(ad.bannerView()), std::optional<int>(Default));
  const BannerView view = ad.bannerView();
  engine->destroy(panel);
  frame();
  EXPECT_FALSE(ads().bannerPlacement(view));
}

TEST_F(PanelAds, APanelsBannerStaysSmallAfterItsPanelIsGone) {
  GameObject* panel = nullptr;
  auto& ad = panelWith<Vexa_PanelAds>(panel);
  panel->setActive(true);
  EXPECT_FALSE(ads().interstitialShown());
  EXPECT_EQ(ads().bannerPlacement(ad.bannerView()), std::optional<int>(MainMenu));
  const BannerView view = ad.bannerView();
  engine->destroy(panel);
  frame();
  EXPECT_EQ(ads().bannerPlacement(view), std::optional<int>(Default));
}

TEST_F(PanelAds, EachComponentOwnsItsOwnBannerView) {
  GameObject* first = nullptr;
  GameObject* second = nullptr;
  auto& a = panelWith<Vexa_PanelAds>(first);
  auto& b = panelWith<Vexa_PanelAds>(second);
  first->setActive(true);
  second->setActive(true);
  EXPECT_NE(a.bannerView(), b.bannerView());
  EXPECT_TRUE(ads().bannerPlacement(a.bannerView()));
  EXPECT_TRUE(ads().bannerPlacement(b.bannerView()));
}

TEST_F(PanelAds, TheGaragesLoadingOverlayCarriesTheLoadingAd) {
  load("BusSelection");
  EXPECT_FALSE(ads().interstitialShown());
  tap("Canvas/SelectButton");
  tap("Canvas/ReadyPanel/Panel/ContinueButton");
  EXPECT_TRUE(ads().interstitialShown());
}

}  // namespace
}  // namespace busline::test
