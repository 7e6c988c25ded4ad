/*
 * Hands the game's component types to the engine's registry, one template call per type, in a
 * single function that runs from top to bottom without a condition. No name, id or factory is
 * passed along, so the type argument is all the registry gets from here. The includes make those
 * types visible, which is why a new component takes two edits: its header above and its line in
 * the block of its folder. A type counts as registered from here only once its line has run, so
 * the function has to be called before the registry is relied on for these types.
 */
#include "game/game_components.h"

#include "engine/core/registry.h"
#include "game/achievements/achevement_icon.h"
#include "game/achievements/achievement_content.h"
#include "game/achievements/achievement_manager.h"
#include "game/achievements/achievement_panel.h"
#include "game/achievements/achievement_tip.h"
#include "game/ads/ad_overlay.h"
#include "game/ads/admob_interface.h"
#include "game/ads/gdt_ad.h"
#include "game/ads/ttad_manager.h"
#include "game/audio/sound_manager.h"
#include "game/audio/sound_register.h"
#include "game/core/game_manager.h"
#include "game/core/hud.h"
#include "game/core/loading_panel.h"
#include "game/core/save_notice.h"
#include "game/core/scene.h"
#include "game/core/ui_game_manager.h"
#include "game/hints/get_tip_panel.h"
#include "game/hints/play_way_panel.h"
#include "game/hints/show_tip.h"
#include "game/hints/tip_content.h"
#include "game/hints/tutorial.h"
#include "game/hints/tutorial_panel.h"
#include "game/interaction/base_button.h"
#include "game/interaction/base_prop.h"
#include "game/interaction/click_prop.h"
#include "game/interaction/click_quan.h"
#include "game/interaction/drag_event.h"
#include "game/interaction/prop.h"
#include "game/interaction/simple_animation.h"
#include "game/interaction/simple_click.h"
#include "game/interaction/simple_drag.h"
#include "game/interaction/state_change.h"
#include "game/inventory/item_content.h"
#include "game/inventory/item_grid.h"
#include "game/inventory/item_icon.h"
#include "game/inventory/item_manager.h"
#include "game/inventory/item_pack.h"
#include "game/inventory/item_panel.h"
#include "game/inventory/merge_item_grid.h"
#include "game/inventory/merge_prop.h"
#include "game/inventory/tip_panel.h"
#include "game/language/change_language.h"
#include "game/language/localization_manager.h"
#include "game/language/localization_text.h"
#include "game/levels/group01/dianzhu.h"
#include "game/levels/group01/jiu_wei_click.h"
#include "game/levels/group01/nan_er_cos.h"
#include "game/levels/group01/nan_zhu_cos.h"
#include "game/levels/group01/nv_zhu_cos.h"
#include "game/levels/group01/nver_cos.h"
#include "game/levels/group02/nan_er.h"
#include "game/levels/group02/nan_zhu.h"
#include "game/levels/group02/nv_zhu.h"
#include "game/levels/group03/hua03.h"
#include "game/levels/group03/nan_zhu03.h"
#include "game/levels/group03/nv_zhu03.h"
#include "game/levels/group03/open_chuang.h"
#include "game/levels/group04/nan_zhu04.h"
#include "game/levels/group04/nv_zhu04.h"
#include "game/levels/group04/tai_yang.h"
#include "game/levels/group05/nan_zhu05.h"
#include "game/levels/group05/nv_er05.h"
#include "game/levels/group05/nv_zhu05.h"
#include "game/levels/group05/xia_yu.h"
#include "game/levels/group06/nan_zhu06.h"
#include "game/levels/group06/nv_zhu06.h"
#include "game/levels/group06/quan_ji.h"
#include "game/levels/group06/you_xi2.h"
#include "game/levels/group07/nan_zhu07.h"
#include "game/levels/group07/nv_er07.h"
#include "game/levels/group07/nv_zhu07.h"
#include "game/levels/group08/dian_hua08.h"
#include "game/levels/group08/nan_zhu08.h"
#include "game/levels/group08/nv_zhu08.h"
#include "game/levels/group08/xiang_fa08.h"
#include "game/levels/group09/hu_die09.h"
#include "game/levels/group09/keng09.h"
#include "game/levels/group09/liumangxing09.h"
#include "game/levels/group09/maotou09.h"
#include "game/levels/group09/nan_zhu09.h"
#include "game/levels/group10/gui10.h"
#include "game/levels/group10/nan_zhu10.h"
#include "game/levels/group10/nv_zhu10.h"
#include "game/levels/group10/xiang_lu10.h"
#include "game/levels/group11/can_bu11.h"
#include "game/levels/group11/guolan11.h"
#include "game/levels/group11/mi_feng11.h"
#include "game/levels/group12/er_duo12.h"
#include "game/levels/group12/luo_bu12.h"
#include "game/levels/group12/max_tu12.h"
#include "game/levels/group12/shouji12.h"
#include "game/levels/group13/lan_gua13.h"
#include "game/levels/group13/ma13.h"
#include "game/levels/group13/ma_che13.h"
#include "game/levels/group13/mu_ban.h"
#include "game/levels/group13/teng13.h"
#include "game/levels/group14/chong14.h"
#include "game/levels/group14/jin_chong14.h"
#include "game/levels/group14/nan_zhu14.h"
#include "game/levels/group14/shu_ye13.h"
#include "game/levels/group15/biao15.h"
#include "game/levels/group15/nan_zhu15.h"
#include "game/levels/group15/yi_zi15.h"
#include "game/levels/group16/nan_zhu16.h"
#include "game/levels/group16/nv_zhu16.h"
#include "game/levels/group16/shui16.h"
#include "game/levels/group16/yue_ying16.h"
#include "game/levels/group17/hes17.h"
#include "game/levels/group17/long_xia17.h"
#include "game/levels/group17/nan_zhu17.h"
#include "game/levels/group17/nv_zhu17.h"
#include "game/levels/group17/shou_tao17.h"
#include "game/levels/group17/yu_gan17.h"
#include "game/levels/group18/bao_biao18.h"
#include "game/levels/group18/nan_zhu18.h"
#include "game/levels/group18/pang_xie18.h"
#include "game/levels/group18/wang18.h"
#include "game/levels/group19/ge_zi19.h"
#include "game/levels/group19/nan_zhu19.h"
#include "game/levels/group19/nv_zhu19.h"
#include "game/levels/group19/ying_tao19.h"
#include "game/levels/group20/biao_biao20.h"
#include "game/levels/group20/fa_dian20.h"
#include "game/levels/group20/mao20.h"
#include "game/levels/group20/nan_zhu20.h"
#include "game/levels/group20/wei_ba_cao20.h"
#include "game/levels/group21/nan_zhu21.h"
#include "game/levels/group21/nv_zhu21.h"
#include "game/levels/group21/zha_zhi_ji21.h"
#include "game/levels/group22/dian_ge_ji22.h"
#include "game/levels/group22/mao22.h"
#include "game/levels/group22/nan_er22.h"
#include "game/levels/group22/nan_zhu22.h"
#include "game/levels/group22/nv_zhu22.h"
#include "game/levels/group23/bao_biao23.h"
#include "game/levels/group23/mm23.h"
#include "game/levels/group23/nan_zhu23.h"
#include "game/levels/group23/nv_zhu23.h"
#include "game/levels/group23/peng_zai23.h"
#include "game/levels/group24/cha_zuo24.h"
#include "game/levels/group24/nv_zhu24.h"
#include "game/levels/group24/zhan_ping24.h"
#include "game/levels/group25/nv_zhu25.h"
#include "game/levels/group25/san25.h"
#include "game/levels/group25/xia_yu25.h"
#include "game/levels/standalone/windows.h"
#include "game/screens/choice_panel.h"
#include "game/screens/config_panel.h"
#include "game/screens/content.h"
#include "game/screens/fanhui.h"
#include "game/screens/first_panel.h"
#include "game/screens/level.h"
#include "game/screens/loading_test.h"
#include "game/screens/main_bg.h"
#include "game/screens/over.h"
#include "game/screens/promoted_game_strip.h"
#include "game/screens/ru_chang.h"
#include "game/screens/scene_test.h"
#include "game/screens/start_game.h"
#include "game/screens/start_panel.h"
#include "game/screens/story_end_card.h"
#include "game/screens/test.h"
#include "game/screens/version_label.h"

namespace game {

// The one list of the game's component types, one line each, grouped by folder.
void registerGameComponents() {
    // achievements
    engine::Registry::add<AchievementManager>();
    // The template argument ties the line to a C++ type and not to a piece of text, so renaming or
    // removing a component class breaks the build here instead of leaving a stale entry behind.
    engine::Registry::add<AchievementPanel>();
    engine::Registry::add<AchievementContent>();
    // The class is spelled without the first i of its neighbours, as is its header
    // achevement_icon.h; the line has to follow the class's spelling.
    engine::Registry::add<AchevementIcon>();
    engine::Registry::add<AchievementTip>();
    // ads
    engine::Registry::add<AdmobInterface>();
    // The ad types are registered together without a condition, so the choice between them is not
    // made here.
    engine::Registry::add<GdtAd>();
    engine::Registry::add<TtadManager>();
    engine::Registry::add<AdOverlay>();
    // audio
    engine::Registry::add<SoundManager>();
    // In spite of its name, SoundRegister takes no part in the registering done here; it is one
    // more component that needs a line.
    engine::Registry::add<SoundRegister>();
    // core
    engine::Registry::add<GameManager>();
    // A type of its own beside GameManager, so neither line stands in for the other. The state
    // digest reads the input gate, isGameStart, through UIGameManager::Instance.
    engine::Registry::add<UIGameManager>();
    engine::Registry::add<LoadingPanel>();
    // Short names such as Scene, and further down Level, Content and Test, are looked up in
    // namespace game first, which is why they need no prefix while the registry is written with
    // engine::.
    engine::Registry::add<Scene>();
    engine::Registry::add<HUD>();
    engine::Registry::add<SaveNotice>();
    // hints
    engine::Registry::add<GetTipPanel>();
    // The odd capitals in TipCOntent and in ShowTIp below belong to the class names. C++ tells
    // upper from lower case, so they cannot be evened out here alone, though the header names
    // tip_content.h and show_tip.h give no hint of them.
    engine::Registry::add<TipCOntent>();
    engine::Registry::add<ShowTIp>();
    engine::Registry::add<Tutorial>();
    engine::Registry::add<TutorialPanel>();
    engine::Registry::add<PlayWayPanel>();
    // interaction
    engine::Registry::add<Prop>();
    // The template is instantiated for exactly the class named. A line for one class does not
    // cover another that derives from it, so a component that builds on a registered one still
    // needs its own line.
    engine::Registry::add<SimpleClick>();
    engine::Registry::add<SimpleDrag>();
    engine::Registry::add<StateChange>();
    engine::Registry::add<DragEvent>();
    engine::Registry::add<ClickProp>();
    engine::Registry::add<SimpleAnimation>();
    engine::Registry::add<ClickQuan>();
    engine::Registry::add<BaseButton>();
    // inventory
    engine::Registry::add<ItemManager>();
    // The state digest reads the item bar through this type and the next: ItemPack::Instance leads
    // to the merge slot, and an ItemGrid answers the item it holds.
    engine::Registry::add<ItemPack>();
    engine::Registry::add<ItemGrid>();
    engine::Registry::add<MergeItemGrid>();
    engine::Registry::add<MergeProp>();
    // Not the same class as GetTipPanel in the hints block; this one comes from the inventory
    // folder.
    engine::Registry::add<TipPanel>();
    engine::Registry::add<ItemPanel>();
    engine::Registry::add<ItemContent>();
    engine::Registry::add<ItemIcon>();
    // language
    engine::Registry::add<LocalizationManager>();
    engine::Registry::add<LocalizationText>();
    engine::Registry::add<ChangeLanguage>();
    // levels
    engine::Registry::add<NverCos>();
    // The level types follow the include folders from group01 up to group25, but within a group
    // the order may differ from that of the includes: nver_cos.h is the last header of group01,
    // while NverCos opens this block.
    engine::Registry::add<Dianzhu>();
    engine::Registry::add<NanErCos>();
    engine::Registry::add<NanZhuCOs>();
    engine::Registry::add<NvZhuCos>();
    engine::Registry::add<JiuWeiClick>();
    // NvZhu, NanEr and NanZhu without a number are the types of group02. Later groups use the same
    // names with a number added, such as NvZhu03, so leaving off a number by mistake still
    // compiles and names the group02 type instead.
    engine::Registry::add<NvZhu>();
    engine::Registry::add<NanEr>();
    engine::Registry::add<NanZhu>();
    // Starts group03, though the name carries no number; the include path tells the group.
    engine::Registry::add<OpenChuang>();
    engine::Registry::add<Hua03>();
    engine::Registry::add<NanZhu03>();
    engine::Registry::add<NvZhu03>();
    engine::Registry::add<NvZhu04>();
    engine::Registry::add<NanZhu04>();
    engine::Registry::add<TaiYang>();
    // From group05, and a different class from XiaYu25 in group25; both need their lines.
    engine::Registry::add<XiaYu>();
    engine::Registry::add<NvZhu05>();
    engine::Registry::add<NanZhu05>();
    engine::Registry::add<NvEr05>();
    engine::Registry::add<NvZhu06>();
    engine::Registry::add<NanZhu06>();
    engine::Registry::add<QuanJi>();
    // The 2 is part of the name and no group number: the header is group06/you_xi2.h.
    engine::Registry::add<YouXi2>();
    engine::Registry::add<NvEr07>();
    engine::Registry::add<NanZhu07>();
    engine::Registry::add<NvZhu07>();
    engine::Registry::add<XiangFa08>();
    engine::Registry::add<DianHua08>();
    engine::Registry::add<NvZhu08>();
    engine::Registry::add<NanZhu08>();
    engine::Registry::add<Keng09>();
    engine::Registry::add<HuDie09>();
    engine::Registry::add<NanZhu09>();
    engine::Registry::add<Maotou09>();
    // Written in lower case because the class is, unlike its neighbours.
    engine::Registry::add<liumangxing09>();
    engine::Registry::add<XiangLu10>();
    engine::Registry::add<Gui10>();
    engine::Registry::add<NanZhu10>();
    engine::Registry::add<NvZhu10>();
    engine::Registry::add<MiFeng11>();
    engine::Registry::add<CanBu11>();
    engine::Registry::add<Guolan11>();
    engine::Registry::add<ErDuo12>();
    engine::Registry::add<LuoBu12>();
    engine::Registry::add<MaxTu12>();
    engine::Registry::add<Shouji12>();
    engine::Registry::add<LanGua13>();
    engine::Registry::add<Ma13>();
    engine::Registry::add<MaChe13>();
    engine::Registry::add<Teng13>();
    // Belongs to group13 with the four lines before it, although its name has no number.
    engine::Registry::add<MuBan>();
    engine::Registry::add<Chong14>();
    engine::Registry::add<JinChong14>();
    engine::Registry::add<NanZhu14>();
    // The number in the name does not match the folder: the header is group14/shu_ye13.h, so the
    // line stands with group14. To find a type's group, go by the include path and not by the
    // suffix.
    engine::Registry::add<ShuYe13>();
    engine::Registry::add<Biao15>();
    engine::Registry::add<NanZhu15>();
    engine::Registry::add<YiZi15>();
    engine::Registry::add<NanZhu16>();
    engine::Registry::add<NvZhu16>();
    engine::Registry::add<Shui16>();
    engine::Registry::add<YueYing16>();
    engine::Registry::add<Hes17>();
    engine::Registry::add<LongXia17>();
    engine::Registry::add<NanZhu17>();
    engine::Registry::add<NvZhu17>();
    engine::Registry::add<ShouTao17>();
    engine::Registry::add<YuGan17>();
    // BaoBiao18 and BaoBiao23 share a stem but are separate types from group18 and group23, and
    // the same holds for Mao20 and Mao22 below.
    engine::Registry::add<BaoBiao18>();
    engine::Registry::add<NanZhu18>();
    engine::Registry::add<PangXie18>();
    engine::Registry::add<Wang18>();
    engine::Registry::add<GeZi19>();
    engine::Registry::add<NanZhu19>();
    engine::Registry::add<NvZhu19>();
    engine::Registry::add<YingTao19>();
    engine::Registry::add<BiaoBiao20>();
    engine::Registry::add<FaDian20>();
    engine::Registry::add<Mao20>();
    engine::Registry::add<NanZhu20>();
    engine::Registry::add<WeiBaCao20>();
    // When a group's lines are copied to start another, each number has to be changed. A forgotten
    // one, say NanZhu21 left among the lines of group22, still compiles, registers that type a
    // second time and leaves NanZhu22 out.
    engine::Registry::add<NanZhu21>();
    engine::Registry::add<NvZhu21>();
    engine::Registry::add<ZhaZhiJi21>();
    engine::Registry::add<DianGeJi22>();
    engine::Registry::add<Mao22>();
    engine::Registry::add<NanEr22>();
    engine::Registry::add<NanZhu22>();
    engine::Registry::add<NvZhu22>();
    engine::Registry::add<BaoBiao23>();
    // The class name is in capitals while its header is mm23.h.
    engine::Registry::add<MM23>();
    engine::Registry::add<NanZhu23>();
    engine::Registry::add<NvZhu23>();
    engine::Registry::add<PengZai23>();
    engine::Registry::add<ChaZuo24>();
    engine::Registry::add<NvZhu24>();
    engine::Registry::add<ZhanPing24>();
    // Starts group25, the last of the numbered groups; a further group would go after its three
    // lines and before Windows, which comes from the standalone folder.
    engine::Registry::add<XiaYu25>();
    engine::Registry::add<San25>();
    engine::Registry::add<NvZhu25>();
    // the office computer, placed by no chapter (the tests play it)
    engine::Registry::add<Windows>();
    // screens
    engine::Registry::add<ChoicePanel>();
    engine::Registry::add<ConfigPanel>();
    engine::Registry::add<Content>();
    engine::Registry::add<FirstPanel>();
    engine::Registry::add<Level>();
    // LoadingTest, like SceneTest and Test below, is added by the same unconditional calls as the
    // other screens, so these types are in the set whenever this function runs.
    engine::Registry::add<LoadingTest>();
    engine::Registry::add<MainBg>();
    engine::Registry::add<RuChang>();
    engine::Registry::add<SceneTest>();
    engine::Registry::add<StartGame>();
    engine::Registry::add<StartPanel>();
    engine::Registry::add<VersionLabel>();
    engine::Registry::add<Test>();
    // No include is named after Success or Failed, so both classes reach this list through one of
    // the other headers. Before dropping an include that seems to have no line here, check that it
    // does not bring in a type under another name.
    engine::Registry::add<Success>();
    engine::Registry::add<Failed>();
    engine::Registry::add<Over>();
    engine::Registry::add<Fanhui>();
    engine::Registry::add<StoryEndCard>();
}

}  // namespace game
