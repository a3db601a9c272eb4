/*
 * Registers the component types of the menus, the battle's screens and the guide, one call for
 * each group that works together, so a new screen component needs its header included here and its
 * type added to one of these lists.
 */
#include "game/screens/components.h"

#include "game/screens/choice/view_choose_panel.h"
#include "game/screens/ending/end_panels.h"
#include "game/screens/guide/guide_mgr.h"
#include "game/screens/heroes/view_hero_panel.h"
#include "game/screens/hud/view_gaming_panel.h"
#include "game/screens/menus/tab_toggle.h"
#include "game/screens/menus/view_begin_panel.h"
#include "game/screens/menus/view_main_panel.h"
#include "game/screens/talents/view_talent_tree_panel.h"

namespace Quarrow {

void RegisterScreenComponents() {
  RegisterComponents<GuideMgr, CircularMaskRaycast>();
  RegisterComponents<ViewMainPanel, TabToggle, CurrencyBar, ViewBeginPanel>();
  RegisterComponents<ViewHeroPanel, HeroCard, HeroInfoPage, PurchaseImageChange, SkillIconItem,
                     SkillDescriptionItem>();
  RegisterComponents<ViewTalentTreePanel, TalentTreeItem>();
  RegisterComponents<ViewGamingPanel>();
  RegisterComponents<ViewChoosePanel, ChooseObj, ChooseMixSkill, ShowSkill>();
  // EndScreen itself is abstract, so only the two screens derived from it are listed.
  RegisterComponents<ViewGameCompletePanel, ViewGameFailPanel, RewardAffix>();
}

}  // namespace Quarrow
